/*
 * Turns colours, text, dates and byte strings into other forms through small functions without
 * state, leaving encoding, culture and date parsing to the engine. Input that does not fit is met
 * in two ways: ToDateTime falls back to the minimum date, while the short date parser, the
 * trimming and the block selection throw.
 */
#include "foundation/util/value_extensions.hpp"

#include <cstdlib>

#include "engine/application.hpp"
#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "engine/storage/codecs.hpp"
#include "engine/ui/color_markup.hpp"

namespace mornetta {
namespace {

constexpr std::string_view kShortDatePattern = "MM/dd/yyyy";

// Without the flag, markup is added everywhere; with it, only while running in the editor.
bool StaysPlain(bool editorOnly) { return editorOnly && !Application().IsEditor(); }

}  // namespace

std::string ColorExtensions::ToHexRGB(Color color) { return HexColor(color); }

std::string ColorExtensions::ToHexRGBA(Color color) { return ToHexRGB(color) + HexChannel(color.a); }

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
  if (input.empty()) throw ArgumentException("input cannot be empty", "input");
  return Culture::Current().Capitalize(input);
}

std::string StringExtensions::TrimLast(std::string_view text) {
  // Works on code points instead of bytes, so a letter that takes several bytes is removed whole.
  auto characters = ToCodePoints(text);
  if (characters.empty()) throw ArgumentOutOfRangeException("text");
  characters.pop_back();
  return FromCodePoints(characters);
}

DateTime StringExtensions::ToDateTime(std::string_view text) {
  return DateTime::ParseExact(text, kDateTimePattern).value_or(DateTime::MinValue());
}

std::string StringExtensions::SplitCamelCase(std::string_view text) {
  std::string spaced;
  for (const char c : text) {
    // Each ASCII capital gets its own space, so "UIService" becomes "U I Service". The space
    // before a leading capital is dropped by the Trim below.
    if (c >= 'A' && c <= 'Z') spaced += ' ';
    spaced += c;
  }
  return Trim(spaced);
}

std::string StringExtensions::Color(std::string_view text, mornetta::Color color, bool editorOnly) {
  if (StaysPlain(editorOnly)) return std::string(text);
  return ColorMarkup(text, color);
}

std::string StringExtensions::Bold(std::string_view text, bool editorOnly) {
  return StaysPlain(editorOnly) ? std::string(text) : fmt::format("<b>{}</b>", text);
}

std::string DateTimeExtensions::ToInvariantShortDateString(const DateTime& date) {
  return date.ToString(kShortDatePattern);
}

DateTime DateTimeExtensions::FromInvariantShortDateString(std::string_view text) {
  if (const auto date = DateTime::ParseExact(text, kShortDatePattern)) return *date;
  throw FormatException(fmt::format("'{}' is not a date of the form {}.", text, kShortDatePattern));
}

int DateTimeExtensions::MonthDifference(const DateTime& startDate, const DateTime& endDate) {
  // Days do not count, so 31 January and 1 February are 1 apart. December 2023 to January 2024
  // gives 12 * -1 + 12 - 1 = -1, hence 1.
  return std::abs(12 * (startDate.Year() - endDate.Year()) + startDate.Month() - endDate.Month());
}

std::string ByteArrayExtensions::Compressed(std::string_view bytes) { return Deflate(bytes); }
std::string ByteArrayExtensions::Decompressed(std::string_view bytes) { return Inflate(bytes); }

std::string ByteArrayExtensions::SelectBlock(std::string_view bytes, std::size_t start, std::size_t length) {
  if (start > bytes.size()) throw ArgumentOutOfRangeException("start");
  // The subtraction cannot wrap, since start is at most the size here, whereas start + length
  // could overflow. A start equal to the size passes with length 0 and gives an empty block.
  if (length > bytes.size() - start) throw ArgumentOutOfRangeException("length");
  return std::string(bytes.substr(start, length));
}

std::vector<std::string> ByteArrayExtensions::Split(std::string_view bytes, char separator) {
  return mornetta::Split(bytes, separator, EmptyPieces::Drop);
}

}  // namespace mornetta
