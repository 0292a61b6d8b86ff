#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/enum.hpp"
#include "engine/core/ordered_map.hpp"

namespace mornetta {

class Culture;
class Json;

// An amount of money: it has 15 significant digits, and is never written with an exponent.
struct Decimal {
  double Value = 0;

  bool operator==(const Decimal&) const = default;
};

// The value of an event's parameter. It keeps its kind, because each destination treats the kinds differently.
struct AnalyticsValue {
  using Kinds = std::variant<std::monostate, bool, std::int64_t, float, double, Decimal, std::string>;

  AnalyticsValue() = default;  // absent
  template <class T>
    requires std::constructible_from<Kinds, T>
  AnalyticsValue(T value) : Value(std::move(value)) {}
  AnalyticsValue(std::string_view text) : Value(std::string(text)) {}
  template <ScopedEnum E>
  AnalyticsValue(E value) : Value(EnumName(value)) {}

  // A boolean is "True" or "False", and an absent value empty.
  std::string ToText(const Culture& culture) const;
  Json ToJson() const;

  friend bool operator==(const AnalyticsValue& a, const AnalyticsValue& b) { return a.Value == b.Value; }

  Kinds Value;
};

using ParameterMap = OrderedMap<std::string, AnalyticsValue>;

Json ParametersToJson(const ParameterMap& parameters);

}  // namespace mornetta
