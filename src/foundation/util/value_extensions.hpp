#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/enum.hpp"
#include "engine/core/math.hpp"
#include "engine/locale/date_time.hpp"

namespace mornetta {

namespace GenericExtensions {

// Both ends are inside.
template <class T>
constexpr bool IsInRange(const T& item, const T& start, const T& end) {
  return start <= item && item <= end;
}

// Of a pointer, a reference that may be unset, or an optional.
void IfNotNull(auto&& object, auto action) {
  if (object) std::invoke(action, *object);
}

}  // namespace GenericExtensions

namespace ColorExtensions {

// "#FF8000", and the same with alpha.
std::string ToHexRGB(Color color);
std::string ToHexRGBA(Color color);

}  // namespace ColorExtensions

namespace StringExtensions {

inline constexpr std::string_view kDateTimePattern = "yyyy-MM-ddTHH:mm:ss.fff";

std::string FirstCharToUpper(std::string_view input);
std::string TrimLast(std::string_view text);
// Text that does not match `kDateTimePattern` gives the minimum date.
DateTime ToDateTime(std::string_view text);
// "UiService" gives "Ui Service".
std::string SplitCamelCase(std::string_view text);

// Rich-text markup; with `editorOnly`, the text is left plain outside the editor.
std::string Color(std::string_view text, mornetta::Color color, bool editorOnly = false);
std::string Bold(std::string_view text, bool editorOnly = false);

}  // namespace StringExtensions

namespace DateTimeExtensions {

// "MM/dd/yyyy"
std::string ToInvariantShortDateString(const DateTime& date);
// Any other form is a `FormatException`.
DateTime FromInvariantShortDateString(std::string_view text);
// How many calendar months apart, whichever is first.
int MonthDifference(const DateTime& startDate, const DateTime& endDate);

}  // namespace DateTimeExtensions

namespace EnumExtensions {

// The verbatim mark is the underscore that lets a keyword serve as a name. None for a value that has no name.
template <ScopedEnum E>
std::optional<std::string> GetName(E value, bool stripVerbatimIdentifier = true) {
  const auto declared = DeclaredEnumName(value);
  if (declared.empty()) return std::nullopt;
  return stripVerbatimIdentifier ? EnumName(value) : std::string(declared);
}

}  // namespace EnumExtensions

// Bytes travel as std::string, so signed and unsigned ones are served alike.
namespace ByteArrayExtensions {

// Raw DEFLATE.
std::string Compressed(std::string_view bytes);
std::string Decompressed(std::string_view bytes);
std::string SelectBlock(std::string_view bytes, std::size_t start, std::size_t length);
// Empty runs are dropped.
std::vector<std::string> Split(std::string_view bytes, char separator);

}  // namespace ByteArrayExtensions

namespace FloatExtensions {

inline glm::vec3 ToVector3(float value) { return glm::vec3(value); }
inline Vec2 ToVector2(float value) { return Vec2(value); }
// Unlike std::clamp, safe when the bounds cross.
constexpr float Clamped(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamped01(float value) { return Clamped(value, 0, 1); }
constexpr void Clamp(float& value, float min, float max) { value = Clamped(value, min, max); }
constexpr void Clamp01(float& value) { value = Clamped01(value); }
constexpr float OneMinus(float value) { return 1 - value; }

}  // namespace FloatExtensions

namespace IntExtensions {

inline Vec2Int ToVector2Int(int value) { return Vec2Int(value); }

}  // namespace IntExtensions

}  // namespace mornetta
