#pragma once

#include <optional>
#include <string>

#include "engine/locale/date_time.hpp"

namespace mornetta {

namespace DateTimeUtils {

constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// A month that does not exist has 31.
constexpr int MaxDaysInMonth(int month, int year) {
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// A moment as the events' record keeps it. One that is missing or unreadable is the minimum date.
inline DateTime ReadStored(const std::optional<std::string>& text) {
  return text ? DateTime::Parse(*text).value_or(DateTime::MinValue()) : DateTime::MinValue();
}

}  // namespace DateTimeUtils

}  // namespace mornetta
