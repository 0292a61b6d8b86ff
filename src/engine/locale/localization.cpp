/*
 * Loads one table of texts per language from the assets, keeps one locale selected and finds texts
 * by key. A look-up goes through the selected table, then the fallback one, and ends with the key
 * itself. Broken tables, missing keys and broken placeholders are logged, so that the caller still
 * gets a text.
 */
#include "engine/locale/localization.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/assets/asset_store.hpp"
#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {

LocalizationTable::LocalizationTable() {
  for (const std::string& key : Assets().Keys("strings/")) {
    if (!key.ends_with(".json")) continue;
    // "strings/es.json" gives "es".
    const std::string code = std::filesystem::path(key).stem().string();
    // A broken table keeps the texts that came whole before the break; the others are English, or their keys.
    try {
      // Indexing creates the table before it is filled, so a language whose file is broken is
      // still listed and can be selected.
      PopulateJson(Assets().Text(key), _tables[code]);
    } catch (const FormatException& error) {
      Console::LogError(fmt::format("The asset '{}' is broken, and {} of its texts are read. {}", key,
                                    _tables[code].size(), error.what()));
    }
    const Culture culture(code);
    _locales.insert(code == kFallbackCode ? _locales.begin() : _locales.end(),
                    {code, fmt::format("{} ({})", culture.EnglishName(), code), culture.NativeName()});
  }
  // Without a table for exactly this code nothing is selected, and SelectedCode answers with the
  // fallback.
  Select(Culture::Current().Code());
}

bool LocalizationTable::Select(std::string_view code) {
  const auto found = std::ranges::find(_locales, code, &Locale::code);
  if (found == _locales.end()) return false;
  // The new locale is stored before the event, so listeners already see it. Selecting the same one
  // again raises nothing.
  if (std::exchange(_selected, *found) != *found) LocaleChanged.Raise();
  return true;
}

std::string LocalizationTable::SelectedCode() const { return _selected ? _selected->code : std::string(kFallbackCode); }

const std::string* LocalizationTable::Find(std::string_view key) const {
  for (const std::string& code : {SelectedCode(), std::string(kFallbackCode)}) {
    const auto table = _tables.find(code);
    if (table == _tables.end()) continue;
    // The pointer stays valid because the tables are filled only in the constructor.
    if (const auto entry = table->second.find(key); entry != table->second.end()) return &entry->second;
  }
  return nullptr;
}

std::string LocalizationTable::Get(std::string_view key) const {
  if (const std::string* text = Find(key)) return *text;
  // Once each, or a broken table would fill the log as the screens are built again.
  if (_missing.emplace(key).second) Console::LogError(fmt::format("There is no text for the key '{}'.", key));
  return std::string(key);
}

std::string LocalizationTable::Get(std::string_view key, fmt::format_args arguments) const {
  std::string pattern = Get(key);
  try {
    return FormatWith(pattern, arguments);
  } catch (const FormatException& error) {
    Console::LogError(fmt::format("The text '{}' is broken. {}", key, error.what()));
    return pattern;
  }
}

}  // namespace mornetta
