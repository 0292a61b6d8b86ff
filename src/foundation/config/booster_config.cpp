/*
 * Turns the booster section of the settings into a table of the boosters in play. Initialize
 * empties and refills the table; a lookup that misses refills it too, so lookups work before
 * Initialize has run. The table keeps the counts and levels read when a booster was added, while
 * prices are read from the current section at each call.
 */
#include "foundation/config/booster_config.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"

namespace mornetta {

void BoosterPriceSettings::Describe(Fields& fields) {
  fields("booster_type", BoosterType);
  fields("achieve_booster_type", AchieveBoosterType);
  fields("price", Price);
}

void BoosterRemoteConfigData::Describe(Fields& fields) {
  fields("enable_multiple_boosters_system", EnableMultipleBoostersSystem);
  fields("show_word_syllables_initial", ShowWordSyllablesInitial);
  fields("show_word_syllables_reward", ShowWordSyllablesReward);
  fields("show_random_syllable_enabled", ShowRandomSyllableEnabled);
  fields("show_random_syllable_initial", ShowRandomSyllableInitial);
  fields("show_random_syllable_reward", ShowRandomSyllableReward);
  fields("magnifier_enabled", MagnifierEnabled);
  fields("magnifier_initial", MagnifierInitial);
  fields("magnifier_reward", MagnifierReward);
  fields("magnifier_open_level", MagnifierOpenLevel);
  fields("fireworks_enabled", FireworksEnabled);
  fields("fireworks_cells_count", FireworksCellsCount);
  fields("fireworks_initial", FireworksInitial);
  fields("fireworks_reward", FireworksReward);
  fields("fireworks_open_level", FireworksOpenLevel);
  fields("booster_price_settings", BoosterPriceSettings);
}

void BoosterConfig::Initialize() {
  UnregisterBoosters();
  RegisterBoosters();
}

// A miss registers the boosters and then searches a second time. A booster that is switched off
// misses each time, so asking for it repeats the registration, which leaves the entries already
// there untouched.
std::optional<BoosterSettings> BoosterConfig::GetBoosterSettings(BoosterName name) const {
  if (!_boosterSettings.contains(name)) RegisterBoosters();
  const auto found = _boosterSettings.find(name);
  return found == _boosterSettings.end() ? std::nullopt : std::optional(found->second);
}

// Scans the price list in order, so the first entry wins when a booster is listed twice.
BoosterPriceSettings BoosterConfig::GetBoosterPriceSetting(BoosterName name) const {
  const auto& prices = Data().BoosterPriceSettings;
  const auto found = std::ranges::find(prices, name, &BoosterPriceSettings::BoosterType);
  if (found == prices.end()) {
    throw KeyNotFoundException(fmt::format("BoosterConfig: Booster type not found in config: {}", name));
  }
  return *found;
}

void BoosterConfig::RegisterBoosters() const {
  using enum BoosterName;
  const auto& data = Data();
  const auto add = [this](const BoosterSettings& settings) { RegisterBooster(settings.BoosterName, settings); };

  // With the system off, show_syllables is the one booster added here and the other switches are
  // not read. With it on, show_syllables is not added.
  if (!data.EnableMultipleBoostersSystem) {
    add({show_syllables, data.ShowWordSyllablesInitial, data.ShowWordSyllablesReward});
    return;
  }
  if (data.ShowRandomSyllableEnabled) {
    // No open level is given, so it stays at its default of 0.
    add({show_random_syllable, data.ShowRandomSyllableInitial, data.ShowRandomSyllableReward});
  }
  if (data.MagnifierEnabled) add({magnifier, data.MagnifierInitial, data.MagnifierReward, data.MagnifierOpenLevel});
  if (data.FireworksEnabled) add({fireworks, data.FireworksInitial, data.FireworksReward, data.FireworksOpenLevel});
}

void BoosterConfig::RegisterBooster(BoosterName name, const BoosterSettings& settings) const {
  _boosterSettings.try_emplace(name, settings);
}

// -1 marks an absent booster, since 0 is a possible setting: a magnifier that was not registered
// has an open level of -1.
int BoosterConfig::SettingOf(BoosterName name, int BoosterSettings::* setting) const {
  const auto settings = GetBoosterSettings(name);
  return settings ? (*settings).*setting : -1;
}

}  // namespace mornetta
