#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/ambient.hpp"
#include "engine/core/event.hpp"
#include "engine/locale/culture.hpp"

namespace mornetta {

struct Locale {
  std::string code;        // "es"
  std::string name;        // "Spanish (es)"
  std::string nativeName;  // "Español"

  bool operator==(const Locale&) const = default;
};

// The texts that a player reads, from the assets "strings/<locale>.json".
class LocalizationTable {
 public:
  static constexpr std::string_view kFallbackCode = "en";

  // Reads every table from `Assets()`, and selects the device's language when there is a table for it.
  LocalizationTable();

  // English first.
  const std::vector<Locale>& AvailableLocales() const { return _locales; }
  // While there is none, texts and culture are English.
  const std::optional<Locale>& SelectedLocale() const { return _selected; }
  Culture SelectedCulture() const { return Culture(SelectedCode()); }
  // False, and no change, for a code that has no table.
  bool Select(std::string_view code);

  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // The selected locale's text, else the English one, else the key itself, with an error in the log.
  std::string Get(std::string_view key) const;
  // A text whose placeholders are broken is logged and returned unfilled.
  std::string Get(std::string_view key, fmt::format_args arguments) const;

  Event<> LocaleChanged;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  std::string SelectedCode() const;
  const std::string* Find(std::string_view key) const;

  std::vector<Locale> _locales;
  std::map<std::string, Table, std::less<>> _tables;
  std::optional<Locale> _selected;
  mutable std::set<std::string, std::less<>> _missing;
  Ambient<LocalizationTable> _ambient{*this};
};

inline LocalizationTable& Localization() { return Ambient<LocalizationTable>::Get(); }

// Without arguments the text comes as it stands, placeholders and all.
inline std::string Localize(std::string_view key) { return Localization().Get(key); }

template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
  return Localization().Get(key, fmt::make_format_args(args...));
}

}  // namespace mornetta
