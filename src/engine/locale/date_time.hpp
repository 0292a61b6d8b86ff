#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/locale/culture.hpp"

namespace mornetta {

// Counts ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified, Utc, Local };

// A date and a time of day as a wall clock shows them, from year 1 to 9999. Arithmetic stops at those ends instead of
// overflowing. Comparing and subtracting ignore the kind.
class DateTime {
 public:
  // 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  // A date or time that does not exist is an `ArgumentOutOfRangeException`.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static int DaysInMonth(int year, int month);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfYear() const;
  std::chrono::weekday DayOfWeek() const;
  DateTime Date() const { return *this - TimeOfDay(); }
  DateTime FirstOfMonth() const { return Date().AddDays(1 - Day()); }
  TimeSpan TimeOfDay() const;

  DateTimeKind Kind() const { return _kind; }
  DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
  // Each takes an unspecified value to be of the other kind.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  // How far the device's zone is ahead of UTC at this moment. An unspecified value counts as local.
  TimeSpan ZoneOffset() const;

  // The day of the month is kept where the new month has it, and is otherwise the last.
  DateTime AddMonths(int months) const;
  DateTime AddDays(double days) const { return AddHours(days * 24); }
  DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddSeconds(double seconds) const { return *this + std::chrono::duration<double>(seconds); }

  // Any chrono duration converts to this without overflowing.
  using Offset = std::chrono::duration<long double, TimeSpan::period>;
  DateTime operator+(Offset offset) const;
  DateTime operator-(Offset offset) const { return *this + -offset; }
  DateTime& operator+=(Offset offset) { return *this = *this + offset; }
  DateTime& operator-=(Offset offset) { return *this = *this - offset; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

  // Ticks since year 1.
  std::int64_t Ticks() const { return _ticks; }
  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Since 1970 UTC. A local value is converted; any other counts as UTC.
  std::int64_t ToUnixSeconds() const;
  std::int64_t ToUnixMilliseconds() const;
  static DateTime FromUnixSeconds(std::int64_t seconds);
  // Ticks since 1601 UTC, converted likewise.
  std::int64_t ToFileTimeUtc() const;
  static DateTime FromFileTimeUtc(std::int64_t fileTime);

  // A pattern is made of yyyy, M to MMMM, d to dddd, H, HH, m, mm, s, ss and f to fffffff; the rest stands as it is.
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss",
                       const Culture& culture = Culture::Invariant()) const;
  // "2025-03-07T14:05:09.25", then "Z" for UTC or the offset for a local value.
  std::string ToIso8601() const;

  // These give none for text that does not match, or a date that does not exist. Patterns are of numbers only.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
  static std::optional<DateTime> ParseIso8601(std::string_view text);
  // Any invariant form: ISO 8601, "3/7/2025 2:05 PM", "7 March 2025", or a time alone ("22:00"), which is today's.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace mornetta

template <>
struct fmt::formatter<mornetta::DateTime> : fmt::formatter<std::string_view> {
  auto format(const mornetta::DateTime& value, auto& context) const {
    return fmt::formatter<std::string_view>::format(value.ToString(), context);
  }
};
