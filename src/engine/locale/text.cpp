/*
 * Reads UTF-8 as code points, writes it back, and builds string helpers on top. Counting, listing
 * and trimming all step through Next, so they agree on where a character ends. Splitting and
 * replacing compare bytes instead, and leave malformed input as it is. No function here keeps
 * state between calls.
 */
#include "engine/locale/text.hpp"

#include <algorithm>
#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "engine/core/errors.hpp"
#include "engine/locale/culture.hpp"

namespace mornetta {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads the character at the offset, and moves the offset past it.
char32_t Next(std::string_view text, std::size_t& offset) {
  UChar32 character = 0;
  // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): inside ICU's macro
  U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), offset, text.size(), character);
  return character;
}

}  // namespace

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  for (std::size_t offset = 0; offset < text.size();) codePoints += Next(text, offset);
  return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t character : codePoints) {
    // The append macro below checks nothing, so surrogates and values above 0x10FFFF, which have
    // no UTF-8 form, must be swapped first: 0xD800 comes out as EF BF BD.
    const bool valid = character <= UCHAR_MAX_VALUE && !U_IS_SURROGATE(character);
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, valid ? character : kReplacement);
    text.append(bytes, length);
  }
  return text;
}

std::size_t CodePointCount(std::string_view text) { return ToCodePoints(text).size(); }

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char32_t character : ToCodePoints(text)) characters.push_back(FromCodePoints({&character, 1}));
  return characters;
}

std::string DecodeText(std::string bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
  using namespace std::string_view_literals;
  // The zeros count as part of these marks only because of the sv suffix. UTF-32 has to be
  // recognised before UTF-16, since FF FE 00 00 also starts with FF FE.
  const bool isUtf32 = bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv);
  if (!isUtf32 && !bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xFE\xFF")) return bytes;
  std::string text;
  // Neither converter name gives a byte order, so ICU takes it from the mark and drops the mark.
  // That is why the bytes go in whole.
  return icu::UnicodeString(bytes.data(), static_cast<std::int32_t>(bytes.size()), isUtf32 ? "UTF-32" : "UTF-16")
      .toUTF8String(text);
}

std::string ToUpper(std::string_view text) { return Culture::Invariant().ToUpper(text); }
std::string ToLower(std::string_view text) { return Culture::Invariant().ToLower(text); }
bool IsLetter(char32_t character) { return u_isalpha(static_cast<UChar32>(character)); }
bool IsWhiteSpace(char32_t character) { return u_isUWhiteSpace(static_cast<UChar32>(character)); }

std::string Trim(std::string_view text) {
  // Blank text never moves these two, which leaves an empty range at the end.
  std::size_t begin = text.size();
  std::size_t end = begin;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    if (IsWhiteSpace(Next(text, offset))) continue;
    begin = std::min(begin, start);
    // Next has already moved the offset past the character, so a multi-byte one is kept whole. For
    // " a b " the range ends as 1 to 4, which gives "a b".
    end = offset;
  }
  return std::string(text.substr(begin, end - begin));
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// Relies on Split keeping empty pieces: "a..b" splits into "a", "" and "b", so replacing "." with
// "-" gives "a--b". An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
  std::vector<std::string> pieces;
  if (separator.size() == 1) pieces.reserve(std::ranges::count(text, separator[0]) + 1);
  while (true) {
    // An empty separator would be found at 0 each time and the loop would never end, so the whole
    // text becomes the one piece.
    const auto end = separator.empty() ? std::string_view::npos : text.find(separator);
    const auto piece = text.substr(0, end);
    if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
    // Tested after the piece is stored, so "a," yields "a" and "", and empty text yields one empty
    // piece unless those are dropped.
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + separator.size());
  }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

std::string FormatWith(std::string_view pattern, fmt::format_args arguments) {
  try {
    return fmt::vformat(pattern, arguments);
  } catch (const fmt::format_error& error) {
    throw FormatException(fmt::format("Cannot fill the pattern '{}': {}.", pattern, error.what()));
  }
}

}  // namespace mornetta
