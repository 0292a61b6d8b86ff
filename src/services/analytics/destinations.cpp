/*
 * Puts events into the form that each of three SDKs accepts. Firebase gets typed parameters,
 * AppsFlyer gets texts, and Facebook gets a separate sum when the event carries revenue. The last
 * two write values in the current culture first, so decimal commas have to be turned into points
 * before they leave.
 */
#include "services/analytics/destinations.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/locale/culture.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/analytics.hpp"

namespace mornetta {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kSwedishCurrency = "kr";
constexpr int kLargestExponent = 28;

IFirebaseSdk::Parameter ToFirebaseParameter(const std::string& name, const AnalyticsValue& value) {
  return std::visit(
      [&]<class T>(const T& held) -> IFirebaseSdk::Parameter {
        // An empty value is sent as a text, so that its name still reaches Firebase.
        if constexpr (std::same_as<T, std::monostate>) {
          return {name, "NULL"};
        } else if constexpr (std::same_as<T, bool>) {
          return {name, value.ToText(Culture::Invariant())};
        } else if constexpr (std::same_as<T, Decimal>) {
          return {name, held.Value};
        } else {
          return {name, held};
        }
      },
      value.Value);
}

// Takes the mark off either end, and the blanks that were beside it.
bool Strip(std::string& text, std::string_view mark) {
  // Only one end is stripped, and the front wins when the mark stands at both.
  const bool leads = text.starts_with(mark);
  if (!leads && !text.ends_with(mark)) return false;
  text = Trim(text.substr(leads ? mark.size() : 0, text.size() - mark.size()));
  return true;
}

// "-1 234,50 kr" is "-1234.50". It works on the digits, so that none is gained or lost.
std::optional<std::string> FromSwedishNumber(std::string_view written) {
  auto text = Trim(written);
  Strip(text, kSwedishCurrency);
  const bool negative = Strip(text, "-");
  if (!negative) Strip(text, "+");

  int exponent = 0;
  // The exponent is cut off and kept as a number. "1,5E-05" leaves "1,5" and -5.
  if (const auto mark = text.find_first_of("eE"); mark != std::string::npos) {
    const auto parsed = ParseNumber<int>(text.substr(mark + (text[mark + 1] == '+' ? 2 : 1)));
    // The bound matches the zeros added below, so the point cannot fall in front of the digits.
    if (!parsed || *parsed < -kLargestExponent || *parsed > kLargestExponent) return std::nullopt;
    exponent = *parsed;
    text.erase(mark);
  }

  const auto comma = text.find(',');
  // With no comma there is nothing to convert, so whole numbers and ordinary words keep their
  // text.
  if (comma == std::string::npos) return std::nullopt;
  const auto whole = ReplaceAll(text.substr(0, comma), kNoBreakSpace, "");
  auto digits = whole + text.substr(comma + 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;

  // Zeros in front make room for the point wherever the exponent moves it.
  digits.insert(0, kLargestExponent + 1, '0');
  // Counted from the left. For "1,5E-05" it is 29 - 5 + 1 = 25, which in the end gives "0.000015".
  const auto point = static_cast<std::size_t>(kLargestExponent + 1 + exponent) + whole.size();
  // A large exponent can put the point past the last digit: "1,5E+03" is filled up to "1500" and
  // gets no point.
  digits.resize(std::max(digits.size(), point), '0');
  if (point < digits.size()) digits.insert(point, ".");
  // Leading zeros go, but one digit always stays before the point, so "0,5" gives "0.5" and not
  // ".5".
  digits.erase(0, std::min(digits.find_first_not_of('0'), point - 1));
  return (negative ? "-" : "") + digits;
}

std::vector<IFirebaseSdk::Parameter> TransformDictionaryToParams(const ParameterMap& customParams) {
  std::vector<IFirebaseSdk::Parameter> parameters;
  parameters.reserve(customParams.size());
  for (const auto& [name, value] : customParams) parameters.push_back(ToFirebaseParameter(name, value));
  return parameters;
}

// The value is not repeated as a parameter when it would be the only one.
void SendEventWithValueSum(IFacebookSdk& sdk, const std::string& eventName, float sum,
                           const ParameterMap& customParams) {
  sdk.LogAppEvent(eventName, sum, customParams.size() > 1 ? customParams : ParameterMap());
}

}  // namespace

void FirebaseAnalyticsElement::InternalSendEvent(const std::string& eventName, const ParameterMap& customParams) {
  _sdk.LogEvent(eventName, TransformDictionaryToParams(customParams));
}

void AppsflyerAnalyticsElement::InternalSendEvent(const std::string& eventName, const ParameterMap& customParams) {
  const auto culture = Culture::Current();
  IAppsFlyerSdk::Texts texts;
  for (const auto& [name, value] : customParams) {
    const auto text = value.ToText(culture);
    // A text that is not such a number is sent unchanged.
    texts[name] = FromSwedishNumber(text).value_or(text);
  }
  _sdk.SendEvent(eventName, texts);
}

void FacebookAnalyticsElement::InternalSendEvent(const std::string& eventName, const ParameterMap& customParams) {
  const auto revenue = customParams.find(RevenueKey);
  // Without revenue there is no sum, and the event goes out with all its parameters.
  if (revenue == customParams.end()) return _sdk.LogAppEvent(eventName, std::nullopt, customParams);

  const auto culture = Culture::Current();
  const auto sum =
      ParseNumber<float>(ReplaceAll(Trim(revenue->second.ToText(culture)), culture.DecimalSeparator(), "."));
  // Revenue that cannot be read as a finite number means that the event is not sent at all.
  if (!sum || !std::isfinite(*sum)) return;
  SendEventWithValueSum(_sdk, eventName, *sum, customParams);
}

}  // namespace mornetta
