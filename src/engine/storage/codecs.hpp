#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Bytes travel as std::string. Damaged input is a `FormatException`.

namespace mornetta {

// Far above any saved record, and far below what a few hostile kilobytes can inflate to.
inline constexpr std::size_t kMaxInflatedSize = 16 << 20;

// RFC 1952, at the default level.
std::string Gzip(std::string_view bytes);
std::string Gunzip(std::string_view bytes, std::size_t maxSize = kMaxInflatedSize);
// RFC 1951 with no header, at the fastest level.
std::string Deflate(std::string_view bytes);
std::string Inflate(std::string_view bytes, std::size_t maxSize = kMaxInflatedSize);

// The standard alphabet, padded, on one line. Reading skips white space.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace mornetta
