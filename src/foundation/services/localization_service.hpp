#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/locale/culture.hpp"
#include "engine/locale/localization.hpp"

namespace mornetta {

class LocalizationConfig;
class UserData;

// Which language the game shows.
class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;

  virtual const std::vector<Locale>& AvailableLocales() const = 0;
  // English while the table has selected none, as its texts then are.
  virtual Locale SelectedLocale() const = 0;
  virtual Culture SelectedCulture() const = 0;
  virtual bool IsLocalizationEnabled() const = 0;

  // At start-up: the player's choice, else the device's language, else the first there is.
  virtual void SetInitLocale() = 0;
  // An unknown code changes nothing. The player's record is not touched.
  virtual void SetLocaleByCode(std::string_view code) = 0;
  // Tells the callbacks that the player has picked a language.
  virtual void ChangeLocale() = 0;
  virtual Subscription SetLocaleChangedCallback(std::function<void()> callback) = 0;
  static void RemoveLocaleChangedCallback(Subscription& callback) { callback.Reset(); }
};

class LocalizationService final : public ILocalizationService {
 public:
  static constexpr std::string_view DefaultLocale = LocalizationTable::kFallbackCode;

  LocalizationService(UserData& userData, const LocalizationConfig& localizationConfig)
      : _userData(userData), _localizationConfig(localizationConfig) {}

  const std::vector<Locale>& AvailableLocales() const override { return Localization().AvailableLocales(); }
  Locale SelectedLocale() const override;
  Culture SelectedCulture() const override { return Localization().SelectedCulture(); }
  bool IsLocalizationEnabled() const override;

  void SetInitLocale() override;
  void SetLocaleByCode(std::string_view code) override { Localization().Select(code); }
  void ChangeLocale() override { _onLocaleChanged.Raise(); }
  Subscription SetLocaleChangedCallback(std::function<void()> callback) override;

 private:
  UserData& _userData;
  const LocalizationConfig& _localizationConfig;
  Event<> _onLocaleChanged;
};

}  // namespace mornetta
