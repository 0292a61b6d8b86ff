/*
 * Stores one text per name inside a small binary stream and reads it back, and also makes salted
 * MD5 hashes and compact JSON. Save wraps the text with WriteStream and Load unwraps it with
 * ReadStream, so the two must agree on the start bytes, the length coding and the end byte.
 */
#include "foundation/storage/local_data.hpp"

#include <cstdint>
#include <filesystem>

#include "engine/core/console.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/files.hpp"
#include "engine/storage/atomic_write.hpp"
#include "engine/storage/codecs.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/storage/path_service.hpp"

namespace mornetta {
namespace {

using namespace std::string_view_literals;

// The header record (root 1, header -1, version 1.0), then the start of a string record with the id 1.
constexpr auto kStreamStart =
    "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"
    "\x06\x01\x00\x00\x00"sv;
constexpr char kMessageEnd = 11;
// A length is written seven bits to the byte, low bits first, in at most five bytes.
constexpr unsigned kMoreBytes = 0x80;
constexpr int kLengthBits = 35;

constexpr std::string_view kSalt = "q7Rk2VnX9bLw4TzH6mCe1JdS8yGa3FpU";

std::filesystem::path DataPath(std::string_view name) { return PersistentDataUtils::GetPath(name, ".dat"); }

std::string WriteStream(std::string_view text) {
  std::string stream(kStreamStart);
  std::size_t length = text.size();
  // A length of 300 becomes the bytes 0xAC 0x02: the low seven bits (44) with the high bit set,
  // then 300 >> 7 = 2. Lengths below 128 take one byte.
  for (; length >= kMoreBytes; length >>= 7) stream += static_cast<char>(length | kMoreBytes);
  stream += static_cast<char>(length);
  return stream.append(text) + kMessageEnd;
}

// The result is a view into the caller's bytes and lives no longer than they do.
std::optional<std::string_view> ReadStream(std::string_view stream) {
  if (!stream.starts_with(kStreamStart)) return std::nullopt;
  stream.remove_prefix(kStreamStart.size());
  std::uint64_t length = 0;
  for (int shift = 0;; shift += 7) {
    // Shifts 0 to 28 cover the five bytes allowed; a sixth is refused, as is a stream that ends
    // inside its length.
    if (stream.empty() || shift == kLengthBits) return std::nullopt;
    const auto byte = static_cast<std::uint8_t>(stream.front());
    stream.remove_prefix(1);
    length |= std::uint64_t{byte % kMoreBytes} << shift;
    if (byte < kMoreBytes) break;
  }
  // A length equal to what is left is refused too, since the end byte must still follow the text.
  if (length >= stream.size() || stream[length] != kMessageEnd) return std::nullopt;
  return stream.substr(0, length);
}

}  // namespace

bool LocalDataManger::IsDataExist(std::string_view name) { return Files().Exists(DataPath(name)); }

void LocalDataManger::Save(std::string_view name, std::string_view data, bool fromResources) {
  const auto path =
      fromResources ? PersistentDataUtils::GetPath(fmt::format("Resources/{}", name), ".bytes") : DataPath(name);
  // The stream is laid over the old bytes; a reader stops at its end.
  const std::string stream = WriteStream(data);
  // The count is cut to the old size, so a longer stream extends the file. A 60-byte stream over a
  // 100-byte file leaves the last 40 bytes as they were.
  std::string bytes = Files().Exists(path) ? Files().Read(path) : std::string();
  WriteAtomically(path, bytes.replace(0, stream.size(), stream));
}

std::optional<std::string> LocalDataManger::Load(std::string_view name) {
  const auto path = DataPath(name);
  if (!Files().Exists(path)) {
    Console::LogError("File doesn't exist " + path.string());
    return std::nullopt;
  }
  const std::string bytes = Files().Read(path);
  // Copied, because the view points into the local bytes.
  if (const auto text = ReadStream(bytes)) return std::string(*text);
  throw InvalidCastException(fmt::format("File '{}' is damaged or does not hold a string.", path.string()));
}

void LocalDataManger::DeleteData(std::string_view name) { Files().Delete(DataPath(name)); }

void LocalDataManger::DeleteAll() {
  Prefs().DeleteAll();
  const auto folder = Files().DataFolder();
  for (const auto& file : Files().List(folder)) {
    // "a.dat" has no parent path and is deleted; "Resources/a.bytes" has one and stays.
    if (!file.lexically_relative(folder).has_parent_path()) Files().Delete(file);
  }
}

std::string CustomMD5Encryptor::GetMD5Hash(std::string_view data, std::string_view secretKey) {
  // The key goes before the data; the other order would give a different hash.
  return ToUpper(Md5Hex(std::string(secretKey).append(data)));
}

std::string CustomMD5Encryptor::GetMD5Hash(std::string_view data) { return GetMD5Hash(data, kSalt); }

std::string JsonSerializedObject::GetSerializedData() const { return ToCompactJson(*this); }

}  // namespace mornetta
