/*
 * Checks text handling, the way cultures write dates and numbers, date arithmetic and parsing, and
 * the lookup of translated strings. Text and calendar arithmetic need no engine. The tests of the
 * current time and of localization build one, because they depend on its clock, its locale and the
 * string files in its folders.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.hpp"
#include "engine/locale/date_time.hpp"
#include "engine/locale/localization.hpp"
#include "engine/locale/text.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Text, CharactersAreCodePoints) {
  // The last byte begins a two-byte character that never comes, so it turns into the replacement
  // character.
  EXPECT_THAT(Characters("ñ🧩\xC3"), ElementsAre("ñ", "🧩", "\uFFFD"));
  EXPECT_EQ(ToUpper("pingüino ñ"), "PINGÜINO Ñ");
  EXPECT_EQ(ToLower("CIÓN"), "ción");
  EXPECT_EQ(Culture("es").Capitalize("él y ella"), "Él y ella");
  EXPECT_EQ(Trim("\u00A0 a à\n"), "a à");
  EXPECT_EQ(Trim(" \t"), "");
  // The first two bytes mark little-endian UTF-16, where F1 00 is ñ. The length is given because
  // the text contains a zero byte.
  EXPECT_EQ(DecodeText(std::string("\xFF\xFE\xF1\0", 4)), "ñ");
}

TEST(Text, SplitsJoinsAndFills) {
  // The leading separator and the doubled one each produce a piece of their own, and Drop leaves
  // these out.
  EXPECT_THAT(Split("-a--b", '-'), ElementsAre("", "a", "", "b"));
  EXPECT_EQ(Join(Split("-a--b", '-', EmptyPieces::Drop), ", "), "a, b");
  EXPECT_EQ(Format("{1} {0} {1}", 1, "x"), "x 1 x");
  EXPECT_THROW(Format("{1}", 1), FormatException);
}

TEST(Culture, WritesDatesAndNumbersInItsLanguage) {
  const DateTime date(2026, 3, 7);
  const Culture spanish("es");
  EXPECT_EQ(date.ToString("ddd MMM d, MMMM"), "Sat Mar 7, March");
  EXPECT_EQ(date.ToString("dddd MMMM d", spanish), "sábado marzo 7");
  EXPECT_EQ(spanish.FirstDayOfWeek(), std::chrono::Monday);
  EXPECT_EQ(spanish.FormatInteger(12500), "12.500");
  // The sum is really 0.30000000000000004; the general form hides such rounding noise.
  EXPECT_EQ(spanish.FormatGeneral(0.1 + 0.2), "0,3");
  // Short forms never make more of a balance than it is.
  EXPECT_EQ(Culture("en").FormatCompact(1'299'999), "1.2M");
  EXPECT_EQ(Culture("en").FormatCompact(2'147'483'647), "2.1B");
  // Shortened at the same steps in every language, in the language's own separators.
  EXPECT_EQ(spanish.FormatCompact(999), "999");
  EXPECT_EQ(spanish.FormatCompact(4'970), "4,9\u00A0K");
  // Below ten of a unit one decimal is shown, here none above it. Digits are cut: 4,970 gives 4,9
  // where rounding would give 5.
  EXPECT_EQ(spanish.FormatCompact(37'440), "37\u00A0K");
  EXPECT_EQ(spanish.FormatCompact(1'234'567), "1,2\u00A0M");
  EXPECT_EQ(spanish.FormatCompact(2'147'483'647), "2,1\u00A0B");
  EXPECT_EQ(Culture::Invariant().FormatFixed(1234.5, 2), "1,234.50");
}

TEST(DateTime, CalendarArithmeticStopsAtTheEnds) {
  const DateTime date(2024, 1, 31, 23, 30);
  // The 31st does not exist in February, so the day falls back to the last one there: the 29th in
  // 2024, a leap year, and the 28th in 2023.
  EXPECT_EQ(date.AddMonths(1), DateTime(2024, 2, 29, 23, 30));
  EXPECT_EQ(date.AddMonths(-11), DateTime(2023, 2, 28, 23, 30));
  // Half an hour after 23:30 on 31 January is 1 February, day 32.
  EXPECT_EQ((date + 30min).DayOfYear(), 32);
  EXPECT_EQ(date.FirstOfMonth(), DateTime(2024, 1, 1));
  EXPECT_EQ(date + std::chrono::hours::max(), DateTime::MaxValue());
  EXPECT_EQ(date.AddMonths(INT_MAX).ToString(), "12/31/9999 23:59:59");
  EXPECT_EQ(date.AddDays(-1e300), DateTime::MinValue());
  EXPECT_EQ(DateTime::FromFileTimeUtc(INT64_MAX), DateTime::MaxValue());
  // File times count steps of 100 ns from the start of 1601, and this is their number up to 1970.
  EXPECT_EQ(DateTime(1970, 1, 1).ToFileTimeUtc(), 116444736000000000);
  // Arithmetic stops at the ends of the range, but a date that does not exist is refused when
  // constructed.
  EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
}

TEST(DateTime, FollowsTheClockAndItsZone) {
  TestEngine engine;
  // The test clock stands at noon UTC, so this zone reads 08:30.
  engine.clock.utcOffset = -(3h + 30min);
  EXPECT_EQ(DateTime::Now().ToIso8601(), "2026-03-07T08:30:00-03:30");
  EXPECT_EQ(DateTime::Now().ToUniversalTime().ToIso8601(), "2026-03-07T12:00:00Z");
  EXPECT_EQ(DateTime::Now().ToUnixSeconds(), 1772884800);

  // Digits past the seventh of a second are cut. An offset is converted to the local zone: 02:00
  // at +01:00 is 01:00 UTC and 21:30 the evening before. The last moment of 9999 must not go wrong
  // although its UTC time lies in the next year. A time alone takes the clock's day.
  const std::pair<const char*, const char*> readable[]{
      {"2025-03-07T14:05:10.2500000", "2025-03-07T14:05:10.25"},
      {"2025-03-07T14:05:09.123456789Z", "2025-03-07T14:05:09.1234567Z"},
      {"2025-03-07T02:00:00+01:00", "2025-03-06T21:30:00-03:30"},
      {"9999-12-31T23:59:59-03:30", "9999-12-31T23:59:59-03:30"},
      {"03/07/2025 14:05:09", "2025-03-07T14:05:09"},
      {" 3/7/2025 12:05 am", "2025-03-07T00:05:00"},
      {"7 Mar 2025", "2025-03-07T00:00:00"},
      {"22:00", "2026-03-07T22:00:00"},
  };
  for (const auto& [text, iso] : readable) EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToIso8601(), iso);
  // Slashed dates put the month first, so 13/01 has no valid month.
  for (const char* text :
       {"", "soon", "24:00", "13/01/2025", "02/30/2025", "0000-01-01", "2025-03-07T", "3/7/2025 x"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
  // MM asks for two digits, and a pattern without a day gives the first of the month.
  EXPECT_EQ(DateTime::ParseExact("03/2026", "MM/yyyy"), DateTime(2026, 3, 1));
  EXPECT_EQ(DateTime::ParseExact("3/2026", "MM/yyyy"), std::nullopt);
}

TEST(Localization, FallsBackToEnglishAndThenToTheKey) {
  TestFolders folders;
  folders.WriteAsset("strings/en.json", R"({"level":"Level {0}","only":"English","broken":"{7}"})");
  folders.WriteAsset("strings/de.json", R"({"level":"Stufe {0}"})");
  TestEngine engine(folders.Complete({.locale = "de"}));

  EXPECT_EQ(Localization().AvailableLocales().front().code, "en");
  EXPECT_EQ(Localization().SelectedLocale(), (Locale{"de", "German (de)", "Deutsch"}));
  EXPECT_EQ(Localize("level", 3), "Stufe 3");
  EXPECT_EQ(Localize("only"), "English");
  // Told once however often it is asked for.
  EXPECT_EQ(Localize("absent"), "absent");
  EXPECT_EQ(Localize("absent"), "absent");
  // Format throws for a placeholder without an argument, but Localize shows the raw text and logs
  // an error.
  EXPECT_EQ(Localize("broken", 1), "{7}");
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("'absent'"), HasSubstr("'broken'")));

  int changes = 0;
  const auto listening = Localization().LocaleChanged.Subscribe([&] { ++changes; });
  // Four selections make one change: de is selected already, fr has no strings, and EN and en
  // together count once.
  for (const char* code : {"de", "EN", "en", "fr"}) Localization().Select(code);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Localize("level", 3), "Level 3");
}

}  // namespace
}  // namespace mornetta
