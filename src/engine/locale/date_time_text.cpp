// Writing and reading a `DateTime`.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/locale/date_time.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {
namespace {

using namespace std::chrono_literals;

// A tick is a ten-millionth of a second, so seven decimals count whole ticks.
constexpr std::size_t kFractionDigits = 7;
constexpr std::string_view kDigits = "0123456789";

// Takes the run of one letter, such as "MM", off the pattern.
std::string_view TakeRun(std::string_view& pattern) {
  // The pattern must not be empty, because front() is read; both callers loop only while it has
  // text. "yyyy-MM" comes off as "yyyy", "-" and "MM".
  const auto run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
  pattern.remove_prefix(run.size());
  return run;
}

std::string WriteRun(const DateTime& value, std::string_view run, const Culture& culture) {
  // The length of the run is the least width: March is "3" for "M" and "03" for "MM".
  const auto padded = [&](int number) { return fmt::format("{:0{}}", number, run.size()); };
  const auto length = run.size() == 3 ? NameLength::Abbreviated : NameLength::Full;
  switch (run.front()) {
    case 'y':
      return padded(run.size() <= 2 ? value.Year() % 100 : value.Year());
    case 'M':
      return run.size() <= 2 ? padded(value.Month()) : culture.MonthName(value.Month(), length);
    case 'd':
      return run.size() <= 2 ? padded(value.Day()) : culture.DayName(value.DayOfWeek(), length);
    case 'H':
      return padded(value.Hour());
    case 'm':
      return padded(value.Minute());
    case 's':
      return padded(value.Second());
    case 'f':
      // The ticks of the second are padded to seven digits and then cut, not rounded: 0.25 s is
      // "2500000", and "fff" takes "250".
      return fmt::format("{:0{}}", (value.TimeOfDay() % 1s).count(), kFractionDigits).substr(0, run.size());
    default:
      return std::string(run);
  }
}

// The invariant names in upper case, the full ones first. Kept, because each costs a look-up of a whole calendar.
const std::vector<std::string>& MonthNames() {
  // Built at the first call and shared from then on; the language runs such an initializer once,
  // even when several threads arrive together.
  static const auto names = [] {
    std::vector<std::string> all;
    for (const auto length : {NameLength::Full, NameLength::Abbreviated}) {
      for (int month = 1; month <= 12; ++month) all.push_back(ToUpper(Culture::Invariant().MonthName(month, length)));
    }
    return all;
  }();
  return names;
}

// Reads the fields of a date from the front of a text.
class DateReader {
 public:
  // The reader only views the text, so the text must outlive it.
  explicit DateReader(std::string_view text) : _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }

  // Consumes nothing unless the whole pattern matches.
  bool Match(std::string_view pattern) {
    // Runs are matched on a copy, so fields set before a mismatch are dropped along with it, and
    // another pattern can be tried from the same place.
    DateReader trial = *this;
    while (!pattern.empty()) {
      if (!trial.MatchRun(TakeRun(pattern))) return false;
    }
    *this = trial;
    return true;
  }

  // "14:05", with or without seconds, their fraction, and a half of the day or a zone.
  bool MatchTime() {
    // Unlike Match, this can fail with part of the text consumed, so its callers give up when it
    // returns false.
    if (!Match("H:m")) return false;
    // The seconds are optional, but a point after them needs at least one digit.
    if (Match(":s") && Skip(".") && !MatchFraction(1, std::string_view::npos)) return false;
    if (const bool morning = Skip(" AM") || Skip("AM"); morning || Skip(" PM") || Skip("PM")) {
      if (_hour > 12) return false;
      // 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14.
      _hour = _hour % 12 + (morning ? 0 : 12);
    }
    // The zone is optional. One that can't be read stays in the text, and Result then gives none.
    MatchZone();
    return true;
  }

  bool MatchMonthName() {
    for (int index = 0; const auto& name : MonthNames()) {
      // The list holds twelve full names and then twelve short ones, so both halves map to the
      // same months: "MAR" at index 14 gives 3. With the short names first, "MARCH" would match as
      // "MAR" and leave "CH".
      _month = index++ % 12 + 1;
      if (Skip(name)) return true;
    }
    return false;
  }

  void SetDate(const DateTime& date) {
    _year = date.Year();
    _month = date.Month();
    _day = date.Day();
  }

  // None when text is left over, or the date does not exist.
  std::optional<DateTime> Result() const {
    if (!AtEnd()) return std::nullopt;
    try {
      // Fields are not checked while they are read; the constructor does it here, and its
      // exception becomes an empty result.
      const DateTime value = DateTime(_year, _month, _day, _hour, _minute, _second, _kind) + _fraction;
      if (!_offset) return value;
      // In one step, so that a value at the end of the range survives a round trip.
      const DateTime utc = (value - *_offset).WithKind(DateTimeKind::Utc);
      // Turns the written zone's clock time into the device's: 12:00+02:00 is 10:00 UTC, and on a
      // device one hour ahead of UTC the value moves by 1 - 2 hours to 11:00.
      return value + (utc.ZoneOffset() - *_offset);
    } catch (const ArgumentOutOfRangeException&) {
      return std::nullopt;
    }
  }

 private:
  bool Skip(std::string_view literal) {
    if (!_rest.starts_with(literal)) return false;
    _rest.remove_prefix(literal.size());
    return true;
  }

  std::string_view TakeDigits(std::size_t most) {
    const auto digits = _rest.substr(0, std::min(most, _rest.find_first_not_of(kDigits)));
    _rest.remove_prefix(digits.size());
    return digits;
  }

  // One letter stands for one digit or two.
  bool MatchNumber(int& field, std::size_t letters) {
    // "M" accepts "3" and "12", "MM" needs two digits, and "yyyy" needs four.
    const auto digits = TakeDigits(std::max<std::size_t>(letters, 2));
    field = ParseNumber<int>(digits).value_or(-1);
    return digits.size() >= letters;
  }

  bool MatchFraction(std::size_t least, std::size_t most) {
    std::string digits(TakeDigits(most));
    if (digits.size() < least) return false;
    // Pads or cuts to whole ticks: "25" becomes "2500000", a quarter of a second. Digits past the
    // seventh are dropped, so the number fits an int.
    digits.resize(kFractionDigits, '0');
    _fraction = TimeSpan(std::stoi(digits));
    return true;
  }

  void MatchZone() {
    if (Skip("Z")) {
      _kind = DateTimeKind::Utc;
      return;
    }
    // A separate reader keeps the zone's hours and minutes out of the time already read, and _rest
    // moves on only once the zone is accepted.
    DateReader zone(_rest);
    const bool behind = zone.Skip("-");
    // The bare "HH" comes last, because it would accept "+0530" and leave "30" behind.
    if (!(behind || zone.Skip("+")) || !(zone.Match("HH:mm") || zone.Match("HHmm") || zone.Match("HH"))) return;
    if (zone._hour > 14 || zone._minute > 59) return;
    // "-05:30" gives -(5 * 60 + 30) = -330 minutes.
    _offset = std::chrono::minutes(zone._hour * 60 + zone._minute) * (behind ? -1 : 1);
    // Local, because Result converts the value to the device's zone.
    _kind = DateTimeKind::Local;
    _rest = zone._rest;
  }

  bool MatchRun(std::string_view run) {
    switch (run.front()) {
      case 'y':
        return MatchNumber(_year, run.size());
      case 'M':
        // Three letters or more accept a full or a short name alike.
        return run.size() <= 2 ? MatchNumber(_month, run.size()) : MatchMonthName();
      case 'd':
        return MatchNumber(_day, run.size());
      case 'H':
        return MatchNumber(_hour, run.size());
      case 'm':
        return MatchNumber(_minute, run.size());
      case 's':
        return MatchNumber(_second, run.size());
      case 'f':
        return MatchFraction(run.size(), run.size());
      default:
        return Skip(run);
    }
  }

  std::string_view _rest;
  // What the text leaves out keeps these values, so "3/2025" is midnight on 1 March.
  int _year = 1, _month = 1, _day = 1, _hour = 0, _minute = 0, _second = 0;
  TimeSpan _fraction{};
  DateTimeKind _kind = DateTimeKind::Unspecified;
  std::optional<std::chrono::minutes> _offset;
};

// What may follow a date: nothing, or a time.
std::optional<DateTime> FinishAfterDate(DateReader& reader) {
  // A "T" or a space must be followed by a time; alone it is refused.
  if (!reader.AtEnd() && !((reader.Match("T") || reader.Match(" ")) && reader.MatchTime())) return std::nullopt;
  return reader.Result();
}

}  // namespace

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
  std::string text;
  while (!pattern.empty()) text += WriteRun(*this, TakeRun(pattern), culture);
  return text;
}

std::string DateTime::ToIso8601() const {
  std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
  // The point stops the erasing, so zeros of the seconds are kept: "10.2500000" becomes "10.25",
  // and "10.0000000" becomes "10.", which then loses its point.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  if (_kind == DateTimeKind::Unspecified) return text;
  if (_kind == DateTimeKind::Utc) return text + 'Z';
  const auto minutes = ZoneOffset() / 1min;
  // The sign is written apart from the absolute values: -330 minutes gives "-05:30".
  return fmt::format("{}{}{:02}:{:02}", text, minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  DateReader reader(text);
  return reader.Match(pattern) ? reader.Result() : std::nullopt;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  DateReader reader(text);
  return reader.Match("yyyy-MM-dd") ? FinishAfterDate(reader) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  static constexpr std::array kDates{"M/d/yyyy",    "yyyy-M-d",     "yyyy/M/d",    "M-d-yyyy",
                                     "d MMMM yyyy", "MMMM d, yyyy", "MMMM d yyyy", "M/yyyy"};
  // Upper case lets month names, "am", "t" and "z" match in whatever case they were typed. The
  // reader views this string, so it must stay alive until the result is made.
  const std::string normal = ToUpper(Trim(text));
  DateReader reader(normal);
  // The first pattern that matches wins, and failed ones consume nothing. "3/7/2025" is read month
  // first, as 7 March.
  if (std::ranges::any_of(kDates, [&](const char* pattern) { return reader.Match(pattern); })) {
    return FinishAfterDate(reader);
  }
  if (!reader.MatchTime()) return std::nullopt;
  reader.SetDate(Today());
  return reader.Result();
}

}  // namespace mornetta
