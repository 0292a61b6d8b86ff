/*
 * Picks the language at start-up from the player's record and reports the one in use. Selecting a
 * language and telling listeners are separate steps: only ChangeLocale raises the event.
 */
#include "foundation/services/localization_service.hpp"

#include <string>
#include <utility>

#include "engine/core/errors.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/storage/user_data.hpp"

namespace mornetta {

Locale LocalizationService::SelectedLocale() const {
  if (const auto& selected = Localization().SelectedLocale()) return *selected;
  if (AvailableLocales().empty()) throw InvalidOperationException("There is no table of texts in assets/strings.");
  return AvailableLocales().front();
}

bool LocalizationService::IsLocalizationEnabled() const { return _localizationConfig.Enabled(); }

void LocalizationService::SetInitLocale() {
  if (!IsLocalizationEnabled()) _userData.SetLocale(std::string(DefaultLocale));
  // Without the check for tables, SelectedLocale would throw when there are none; an empty code
  // then goes on to SetLocaleByCode.
  if (_userData.Locale().empty() && !AvailableLocales().empty()) _userData.SetLocale(SelectedLocale().code);
  SetLocaleByCode(_userData.Locale());
}

Subscription LocalizationService::SetLocaleChangedCallback(std::function<void()> callback) {
  return _onLocaleChanged.Subscribe(std::move(callback));
}

}  // namespace mornetta
