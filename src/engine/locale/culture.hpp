#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace mornetta {

enum class NameLength { Full, Abbreviated };

// How one language writes dates, numbers and letter case.
class Culture {
 public:
  // A code such as "es" or "pt-BR".
  explicit Culture(std::string code) : _code(std::move(code)) {}

  // English names and a decimal point, the same on every device: for files and the wire.
  static Culture Invariant() { return Culture(""); }
  // That of the device's language.
  static Culture Current();

  const std::string& Code() const { return _code; }
  // "Spanish" and "Español".
  std::string EnglishName() const;
  std::string NativeName() const;

  // January is 1.
  std::string MonthName(int month, NameLength length = NameLength::Full) const;
  std::string DayName(std::chrono::weekday day, NameLength length = NameLength::Full) const;
  std::chrono::weekday FirstDayOfWeek() const;

  std::string DecimalSeparator() const;
  // With group separators: "12,500".
  std::string FormatInteger(std::int64_t number) const;
  // Shortened as English does, in the language's separators: "1.2M", "37K"; "1,2 M", "37 K".
  std::string FormatCompact(std::int64_t number) const;
  // With group separators and exactly that many decimals: "1,234.50".
  std::string FormatFixed(double number, int decimals) const;
  // At most 15 significant digits and no groups: "1234.5".
  std::string FormatGeneral(double number) const;

  std::string ToUpper(std::string_view text) const;
  std::string ToLower(std::string_view text) const;
  // Upper-cases the first character alone.
  std::string Capitalize(std::string_view text) const;

  bool operator==(const Culture&) const = default;

 private:
  std::string _code;
};

}  // namespace mornetta
