/*
 * Asks ICU for the names, number formats and letter case of one language, given by its code. The
 * queries that report a status go through Checked, which builds the locale and turns a failing
 * status into an Exception. ICU objects are built anew on each call, except the date symbols,
 * which DateSymbols keeps per thread. Text crosses between UTF-8 and ICU's own strings in ToIcu
 * and ToUtf8.
 */
#include "engine/locale/culture.hpp"

#include <map>
#include <memory>
#include <span>

#include <fmt/format.h>
#include <unicode/calendar.h>
#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/device.hpp"

namespace mornetta {
namespace {

icu::Locale IcuLocale(const std::string& code) {
  // An empty code means English here, so the callers need no case of their own for it.
  return code.empty() ? icu::Locale::getEnglish() : icu::Locale(code.c_str());
}

icu::UnicodeString ToIcu(std::string_view text) {
  // The length is passed along because a string_view need not end in a null character.
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

// Makes an ICU call that reports through a status.
template <class Call>
auto Checked(const std::string& code, Call call) {
  // ICU functions do nothing once the status has failed, so a whole chain can share one status and
  // be tested at its end. U_FAILURE is true for errors alone: a warning that data of another
  // locale was used passes.
  UErrorCode status = U_ZERO_ERROR;
  auto result = call(IcuLocale(code), status);
  if (U_FAILURE(status)) throw Exception(fmt::format("The culture '{}' failed: {}.", code, u_errorName(status)));
  return result;
}

// Kept, because loading them is slow and one calendar asks for dozens of names.
const icu::DateFormatSymbols& DateSymbols(const std::string& code) {
  // One map per thread, so no lock is needed. A std::map leaves its elements in place when it
  // grows, so a returned reference stays valid until its thread ends.
  thread_local std::map<std::string, icu::DateFormatSymbols> loaded;
  if (const auto found = loaded.find(code); found != loaded.end()) return found->second;
  const auto load = [](const auto& locale, auto& status) { return icu::DateFormatSymbols(locale, status); };
  // Checked throws before anything is stored, so a failed load is tried again at the next call.
  return loaded.emplace(code, Checked(code, load)).first->second;
}

icu::DateFormatSymbols::DtWidthType WidthOf(NameLength length) {
  return length == NameLength::Full ? icu::DateFormatSymbols::WIDE : icu::DateFormatSymbols::ABBREVIATED;
}

}  // namespace

Culture Culture::Current() { return Ambient<IDevice>::Find() ? Culture(Device().Language()) : Invariant(); }

std::string Culture::EnglishName() const {
  icu::UnicodeString name;
  return ToUtf8(IcuLocale(_code).getDisplayName(icu::Locale::getEnglish(), name));
}

std::string Culture::NativeName() const {
  icu::UnicodeString name;
  // Many languages write their own name in lower case: "español" becomes "Español".
  return Capitalize(ToUtf8(IcuLocale(_code).getDisplayName(IcuLocale(_code), name)));
}

std::string Culture::MonthName(int month, NameLength length) const {
  const auto& symbols = DateSymbols(_code);
  std::int32_t count = 0;
  const auto* names = symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE, WidthOf(length));
  // The bound is the count that ICU gave, so the index below stays inside its array.
  if (month < 1 || month > count) throw ArgumentOutOfRangeException("month");
  return ToUtf8(std::span(names, count)[month - 1]);
}

// ICU counts the days from Sunday = 1.
std::string Culture::DayName(std::chrono::weekday day, NameLength length) const {
  if (!day.ok()) throw ArgumentOutOfRangeException("day");
  const auto& symbols = DateSymbols(_code);
  std::int32_t count = 0;
  const auto* names = symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, WidthOf(length));
  // c_encoding gives 0 for Sunday to 6 for Saturday, so the index runs from 1 to 7 and passes over
  // ICU's unused slot 0.
  return ToUtf8(std::span(names, count)[day.c_encoding() + 1]);
}

std::chrono::weekday Culture::FirstDayOfWeek() const {
  return Checked(_code, [](const auto& locale, auto& status) {
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
    // ICU's Monday is 2 and chrono's is 1, hence the subtraction. The 0 for a null calendar is a
    // filler: the status has failed then, and Checked throws.
    return std::chrono::weekday(calendar ? calendar->getFirstDayOfWeek(status) - 1 : 0);
  });
}

std::string Culture::DecimalSeparator() const {
  return ToUtf8(Checked(_code, [](const auto& locale, auto& status) {
    return icu::DecimalFormatSymbols(locale, status).getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
  }));
}

std::string Culture::FormatInteger(std::int64_t number) const {
  return ToUtf8(Checked(_code, [&](const auto& locale, auto& status) {
    return icu::number::NumberFormatter::withLocale(locale).formatInt(number, status).toString(status);
  }));
}

// Every language shortens at the same steps, as English does, so that a balance takes the same room in each: from a
// thousand on, two significant digits at most, rounded down, and the symbols K, M and B. Only the decimal separator is
// the language's, and the gap before the symbol, which the language's own short forms have or lack.
std::string Culture::FormatCompact(std::int64_t number) const {
  // Rounding down means that 1,999 gives "1.9K" and not "2K", so a balance does not look larger
  // than it is.
  const auto shortForm = [number](const std::string& code) {
    return ToUtf8(Checked(code, [&](const auto& locale, auto& status) {
      return icu::number::NumberFormatter::withLocale(locale)
          .notation(icu::number::Notation::compactShort())
          .roundingMode(UNUM_ROUND_DOWN)
          .formatInt(number, status)
          .toString(status);
    }));
  };
  const std::string english = shortForm("en");
  // The symbol starts after the last digit: at index 3 in "1.2M". For 999 that is the end of the
  // text, so there is nothing to shorten and the plain integer is returned.
  const auto symbol = english.find_last_of("0123456789") + 1;
  if (symbol >= english.size()) return FormatInteger(number);
  // A million in the language's own short form: "1M", "1 M".
  const std::string million = ToUtf8(Checked(_code, [](const auto& locale, auto& status) {
    return icu::number::NumberFormatter::withLocale(locale)
        .notation(icu::number::Notation::compactShort())
        .formatInt(1'000'000, status)
        .toString(status);
  }));
  const auto gapStart = million.find_last_of("0123456789") + 1;
  // The search goes byte by byte, so a no-break space, two bytes in UTF-8, is passed over whole:
  // in "1 M" written with one, the gap is bytes 1 and 2. When no symbol follows the digit the
  // result is npos, and the gap is empty.
  const auto gapEnd = million.find_first_not_of(" \u00A0\u202F", gapStart);
  const std::string gap = gapEnd == std::string::npos ? "" : million.substr(gapStart, gapEnd - gapStart);
  // For 1,250,000 in Spanish, "1.2M" is split into "1.2" and "M", and becomes "1,2 M".
  return ReplaceAll(english.substr(0, symbol), ".", DecimalSeparator()) + gap + english.substr(symbol);
}

std::string Culture::FormatFixed(double number, int decimals) const {
  return ToUtf8(Checked(_code, [&](const auto& locale, auto& status) {
    // ICU's default sends ties to the even digit. Half up makes 0.125 with two decimals "0.13"
    // rather than "0.12".
    return icu::number::NumberFormatter::withLocale(locale)
        .precision(icu::number::Precision::fixedFraction(decimals))
        .roundingMode(UNUM_ROUND_HALFUP)
        .formatDouble(number, status)
        .toString(status);
  }));
}

std::string Culture::FormatGeneral(double number) const {
  // fmt writes a point whatever the locale, so that is all there is to replace. Fifteen digits
  // hide binary noise: 0.1 + 0.2 gives "0.3". Very large numbers get an exponent, as in "1E+20".
  return ReplaceAll(fmt::format("{:.15G}", number), ".", DecimalSeparator());
}

// The locale matters: Turkish raises "i" to "İ". The result can also be longer than the input, as
// "ß" becomes "SS".
std::string Culture::ToUpper(std::string_view text) const { return ToUtf8(ToIcu(text).toUpper(IcuLocale(_code))); }
std::string Culture::ToLower(std::string_view text) const { return ToUtf8(ToIcu(text).toLower(IcuLocale(_code))); }

std::string Culture::Capitalize(std::string_view text) const {
  // Splitting by code points keeps a first letter of several bytes, such as "é", in one piece.
  const auto characters = ToCodePoints(text);
  if (characters.empty()) return {};
  return ToUpper(FromCodePoints(characters.substr(0, 1))) + FromCodePoints(characters.substr(1));
}

}  // namespace mornetta
