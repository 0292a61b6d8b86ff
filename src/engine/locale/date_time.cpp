/*
 * Does the calendar arithmetic of DateTime, its conversion between UTC and local time, and its
 * Unix and file times, all on one count of ticks from the first day of year 1. Calendar fields are
 * worked out from that count at each request. Arithmetic ends in FromTicks, which holds the result
 * within the range. Local time rests on Clock(), which is asked for the zone's offset at a UTC
 * instant. The kind steers the conversions but does not alter the count.
 */
#include "engine/locale/date_time.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.hpp"
#include "engine/ports/clock.hpp"

namespace mornetta {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = year(1) / January / 1;
constexpr int kLastYear = 9999;

// Days convert to ticks implicitly, since a day is a whole number of them.
constexpr TimeSpan SinceFirstDay(sys_days day) { return day - kFirstDay; }

// The last tick of 9999-12-31, one before year 10000 begins.
constexpr std::int64_t kMaxTicks = SinceFirstDay(year(kLastYear + 1) / January / 1).count() - 1;
constexpr TimeSpan kUnixEpoch = SinceFirstDay(year(1970) / January / 1);
constexpr TimeSpan kFileTimeEpoch = SinceFirstDay(year(1601) / January / 1);

sys_days DayOf(const DateTime& value) { return kFirstDay + floor<days>(TimeSpan(value.Ticks())); }
year_month_day CalendarDate(const DateTime& value) { return DayOf(value); }
hh_mm_ss<TimeSpan> ClockTime(const DateTime& value) { return hh_mm_ss(value.TimeOfDay()); }

seconds ZoneOffsetAt(const DateTime& utc) {
  // Rounding by floor takes moments before 1970 to the earlier microsecond, as it does later ones.
  return Clock().UtcOffset(IClock::Instant(floor<microseconds>(TimeSpan(utc.Ticks()) - kUnixEpoch)));
}

TimeSpan UtcSince(TimeSpan epoch, const DateTime& value) {
  // The test is needed because ToUniversalTime would shift an unspecified value as if it were
  // local.
  return TimeSpan((value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value).Ticks()) - epoch;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
  // DaysInMonth throws for a bad year or month, so this line checks the whole date before the
  // calendar type is built from it.
  if (day < 1 || day > DaysInMonth(year, month)) throw ArgumentOutOfRangeException("day");
  if (hour < 0 || hour > 23) throw ArgumentOutOfRangeException("hour");
  if (minute < 0 || minute > 59) throw ArgumentOutOfRangeException("minute");
  if (second < 0 || second > 59) throw ArgumentOutOfRangeException("second");
  const TimeSpan midnight = SinceFirstDay(std::chrono::year(year) / month / day);
  _ticks = (midnight + hours(hour) + minutes(minute) + seconds(second)).count();
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  DateTime value;
  value._ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  value._kind = kind;
  return value;
}

DateTime DateTime::MaxValue() { return FromTicks(kMaxTicks); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
  const auto sinceEpoch = Clock().Now().time_since_epoch();
  const auto whole = floor<seconds>(sinceEpoch);
  // The whole seconds come first and the rest is added as ticks, so the fraction of the clock's
  // second is kept.
  return FromUnixSeconds(whole.count()) + (sinceEpoch - whole);
}

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > kLastYear) throw ArgumentOutOfRangeException("year");
  if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month");
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }
int DateTime::Hour() const { return static_cast<int>(ClockTime(*this).hours().count()); }
int DateTime::Minute() const { return static_cast<int>(ClockTime(*this).minutes().count()); }
int DateTime::Second() const { return static_cast<int>(ClockTime(*this).seconds().count()); }
int DateTime::Millisecond() const { return static_cast<int>(ClockTime(*this).subseconds() / milliseconds(1)); }
// Whole days since 1 January, so the time of day drops out; 1 January itself is 0 + 1 = 1.
int DateTime::DayOfYear() const { return static_cast<int>((*this - DateTime(Year(), 1, 1)) / days(1)) + 1; }
weekday DateTime::DayOfWeek() const { return DayOf(*this); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(_ticks) % days(1); }

// In a zone two hours ahead, 12:00 local is first looked up as 12:00 UTC, which gives two hours,
// and then as 10:00 UTC, whose offset is returned.
TimeSpan DateTime::ZoneOffset() const {
  // The offset is known by UTC instant, which a local time does not give: a first guess gets near enough.
  return ZoneOffsetAt(_kind == DateTimeKind::Utc ? *this : *this - ZoneOffsetAt(*this));
}

DateTime DateTime::ToUniversalTime() const {
  return _kind == DateTimeKind::Utc ? *this : (*this - ZoneOffset()).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  // No guess is needed here, as the value is taken to be UTC already.
  return _kind == DateTimeKind::Local ? *this : (*this + ZoneOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::AddMonths(int months) const {
  // Months are counted from year 0 with January as 0. 31 January 2025 plus one month is 24300 + 1
  // = 24301: year 2025, remainder 1, so February, and the day drops to 28. The 64-bit type holds
  // the sum for every int.
  const std::int64_t index = std::int64_t{Year()} * 12 + Month() - 1 + months;
  // Index 12 is January of year 1. Stopping below it also keeps negative numbers out of the
  // division and the remainder.
  if (index < 12) return FromTicks(0, _kind);
  if (index / 12 > kLastYear) return FromTicks(kMaxTicks, _kind);
  const int year = static_cast<int>(index / 12);
  const int month = static_cast<int>(index % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::operator+(Offset offset) const {
  // A NaN would pass through the clamp, and llround has no defined result for it, so the value
  // stays as it is.
  if (std::isnan(offset.count())) return *this;
  // The clamp comes before the rounding, so that llround gets a number it can hold. The sum is
  // then at most twice kMaxTicks, which still fits 64 bits, and FromTicks brings it back into
  // range.
  return FromTicks(_ticks + std::llround(std::clamp<Offset::rep>(offset.count(), -kMaxTicks, kMaxTicks)), _kind);
}

// Floor, not truncation: half a second before 1970 is -1, not 0.
std::int64_t DateTime::ToUnixSeconds() const { return floor<seconds>(UtcSince(kUnixEpoch, *this)).count(); }
std::int64_t DateTime::ToUnixMilliseconds() const { return floor<milliseconds>(UtcSince(kUnixEpoch, *this)).count(); }
std::int64_t DateTime::ToFileTimeUtc() const { return UtcSince(kFileTimeEpoch, *this).count(); }

DateTime DateTime::FromUnixSeconds(std::int64_t count) {
  // Adding to the epoch goes through the clamped operator, so a count far out of range ends at the
  // first or last moment instead of overflowing.
  return FromTicks(kUnixEpoch.count(), DateTimeKind::Utc) + seconds(count);
}

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
  return FromTicks(kFileTimeEpoch.count(), DateTimeKind::Utc) + TimeSpan(fileTime);
}

}  // namespace mornetta
