/*
 * Writes an event parameter's value as text or as JSON, choosing by the kind the variant holds.
 * Text is first made with a decimal point and then given the culture's separator, while JSON takes
 * the numbers as they are.
 */
#include "engine/ports/analytics_value.hpp"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "engine/json/json.hpp"
#include "engine/locale/culture.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {
namespace {

std::string InvariantText(Decimal amount) {
  // Going through text cuts the amount to 15 significant digits, so 0.1 + 0.2 becomes 0.3. This
  // form may have an exponent, so it is parsed and written again in fixed notation.
  const double rounded = ParseNumber<double>(fmt::format("{:.15g}", amount.Value)).value_or(0);
  std::array<char, 400> digits{};  // room for any double
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed).ptr};
}

template <std::floating_point Real>
std::string InvariantText(Real number) {
  return fmt::to_string(number);
}

}  // namespace

std::string AnalyticsValue::ToText(const Culture& culture) const {
  return std::visit(
      [&]<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::monostate>) {
          return {};
        } else if constexpr (std::same_as<T, bool>) {
          return value ? "True" : "False";
        } else if constexpr (std::same_as<T, std::int64_t> || std::same_as<T, std::string>) {
          // Strings stay clear of the separator swap below, which would alter the points in a text
          // such as "1.2.3".
          return fmt::to_string(value);
        } else {
          return ReplaceAll(InvariantText(value), ".", culture.DecimalSeparator());
        }
      },
      Value);
}

Json AnalyticsValue::ToJson() const {
  return std::visit(
      []<class T>(const T& value) -> Json {
        if constexpr (std::same_as<T, std::monostate>) {
          return {};
        } else if constexpr (std::same_as<T, Decimal>) {
          return value.Value;
        } else {
          return value;
        }
      },
      Value);
}

Json ParametersToJson(const ParameterMap& parameters) {
  auto object = Json::Object();
  // An absent value is not skipped: its name is set with a default Json.
  for (const auto& [name, value] : parameters) object.Set(name, value.ToJson());
  return object;
}

}  // namespace mornetta
