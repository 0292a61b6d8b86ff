#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

// Texts are UTF-8, and a character is a code point. Bytes that are not UTF-8 read as U+FFFD.

namespace mornetta {

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::size_t CodePointCount(std::string_view text);
// Each character as a text of its own.
std::vector<std::string> Characters(std::string_view text);
// A file's bytes as text: a byte-order mark is dropped, and UTF-16 behind one is converted.
std::string DecodeText(std::string bytes);

// Unicode's rules for no language in particular; `Culture` has those of one language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool IsLetter(char32_t character);
bool IsWhiteSpace(char32_t character);

std::string Trim(std::string_view text);
// Empty, or white space only.
bool IsBlank(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);

// Of anything that fmt can print.
template <class Range>
std::string Join(Range&& pieces, std::string_view separator) {
  std::string text;
  for (std::string_view gap; const auto& piece : pieces) {
    text.append(gap).append(fmt::to_string(piece));
    gap = separator;
  }
  return text;
}

// The whole text as a decimal number, whatever the device's language; none when it is not one or does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string FormatWith(std::string_view pattern, fmt::format_args arguments);

// Fills "{0}", "{1}"... of a pattern that is known only at run time. A broken pattern is a `FormatException`.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatWith(pattern, fmt::make_format_args(args...));
}

}  // namespace mornetta
