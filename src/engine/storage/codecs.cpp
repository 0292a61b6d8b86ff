/*
 * Turns strings of bytes into other encodings and back: gzip and raw deflate through zlib, Base64
 * through OpenSSL, which also makes the MD5 digest. The four compression functions share Compress
 * and Decompress and differ in the window and in the level or size limit. Each call builds its own
 * stream, and a guard frees it, also on a throw.
 */
#include "engine/storage/codecs.hpp"

#include <algorithm>
#include <array>
#include <memory>

// For MD5's own call, which OpenSSL 3 keeps but marks as old: a digest through EVP first loads the providers and the
// configuration, which brings much more of the library into memory, for the hash of a save.
#define OPENSSL_API_COMPAT 10101
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <zlib.h>

#include "engine/core/errors.hpp"

namespace mornetta {
namespace {

// zlib picks the framing by the window size.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kRawWindow = -MAX_WBITS;
constexpr int kMemoryLevel = 8;
constexpr std::string_view kGzipMark = "\x1F\x8B";

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

z_stream StreamOver(std::string_view input) {
  // Members left out are zero, which makes zlib use its own allocator.
  return {.next_in = const_cast<unsigned char*>(Bytes(input)), .avail_in = static_cast<uInt>(input.size())};
}

std::string Compress(std::string_view bytes, int level, int window) {
  z_stream stream = StreamOver(bytes);
  if (deflateInit2(&stream, level, Z_DEFLATED, window, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  const StreamGuard guard(&stream, deflateEnd);
  // With room for the worst case, one call with Z_FINISH reaches the end of the stream; a smaller
  // buffer could leave it unfinished.
  std::string output(deflateBound(&stream, bytes.size()), '\0');
  stream.next_out = Bytes(output);
  stream.avail_out = static_cast<uInt>(output.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw Exception("The data could not be compressed.");
  output.resize(stream.total_out);
  return output;
}

std::string Decompress(std::string_view bytes, int window, std::size_t maxSize) {
  z_stream stream = StreamOver(bytes);
  if (inflateInit2(&stream, window) != Z_OK) throw std::bad_alloc();
  const StreamGuard guard(&stream, inflateEnd);
  std::string output;
  std::string chunk(1 << 15, '\0');
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = Bytes(chunk);
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that stops early, or is empty, makes inflate return Z_BUF_ERROR with no message, hence
    // "cut short".
    if (status != Z_OK && status != Z_STREAM_END) {
      throw FormatException(fmt::format("The compressed data is damaged: {}.", stream.msg ? stream.msg : "cut short"));
    }
    output.append(chunk, 0, chunk.size() - stream.avail_out);
    // Tested after each chunk, so the output passes the limit by at most 32 KiB before this
    // throws.
    if (output.size() > maxSize) throw FormatException(fmt::format("The data inflates to over {} bytes.", maxSize));
    // Some writers pack their text as several gzip members, one after another.
    if (status == Z_STREAM_END && window == kGzipWindow &&
        bytes.substr(bytes.size() - stream.avail_in).starts_with(kGzipMark)) {
      // The reset keeps the input position, so the next member's text is appended to this one's.
      // Bytes after the last member that lack the mark are ignored.
      status = inflateReset(&stream);
    }
  }
  return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) { return Compress(bytes, Z_DEFAULT_COMPRESSION, kGzipWindow); }
std::string Gunzip(std::string_view bytes, std::size_t maxSize) { return Decompress(bytes, kGzipWindow, maxSize); }
std::string Deflate(std::string_view bytes) { return Compress(bytes, Z_BEST_SPEED, kRawWindow); }
std::string Inflate(std::string_view bytes, std::size_t maxSize) { return Decompress(bytes, kRawWindow, maxSize); }

std::string ToBase64(std::string_view bytes) {
  // EVP_EncodeBlock also writes a closing zero byte, hence the one extra: 4 bytes need 6 / 3 * 4 +
  // 1 = 9, cut back to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // OpenSSL decodes padding as zero bytes, wherever it stands.
  const std::size_t padding = digits.size() - std::min(digits.size(), digits.find('='));
  // Padding counts from the first '=' to the end, so "TQ==" has 2. Asking for '=' at the end
  // refuses a digit after it, as in "TQ=A".
  const bool wellPadded = padding <= 2 && (padding == 0 || digits.back() == '=');
  std::string bytes(digits.size() / 4 * 3 + 3, '\0');
  const int size = EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
  // OpenSSL gives three bytes for every four digits, so a smaller size means that it left some
  // out. For "TQ==" it gives 3, which matches the 4 digits, and taking off 2 for the padding
  // leaves 1 byte.
  const bool allDecoded = size >= 0 && static_cast<std::size_t>(size) / 3 * 4 == digits.size();
  if (!allDecoded || !wellPadded) throw FormatException("The text is not valid Base64.");
  bytes.resize(size - padding);
  return bytes;
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  MD5(Bytes(bytes), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace mornetta
