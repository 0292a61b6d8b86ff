/*
 * Fills the debug console with named actions that drive the game through the same services and
 * signals as the rest of the code. Registration happens once, in `Initialize`; the work is done
 * later, when the console runs an action by its name. Actions that need a level ask for it before
 * they change anything, and the exception thrown without one ends up as text in the console's
 * status line.
 */
#include "app/cheats/cheat_service.hpp"

#include <fmt/format.h>

#include "app/bootstrap/appsflyer_listener_service.hpp"
#include "app/cheats/debug_console.hpp"
#include "app/player_data_eraser.hpp"
#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/ports/ad_mediation.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/signals/cheat_signals.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/ports/ads.hpp"

namespace mornetta {

CheatService::CheatService(DebugConsole& console, CurrencyService& currencyService, SignalBus& signalBus,
                           UserData& userData, PlayerDataEraser& eraser, IAds& ads, IAdMediationSdk& mediation,
                           const BoosterConfig& boosterConfig, const LevelLoader& levelLoader,
                           AppsflyerListenerService& appsflyerListenerService)
    : _console(console),
      _currencyService(currencyService),
      _signalBus(signalBus),
      _userData(userData),
      _eraser(eraser),
      _ads(ads),
      _mediation(mediation),
      _boosterConfig(boosterConfig),
      _levelLoader(levelLoader),
      _appsflyerListenerService(appsflyerListenerService) {}

// To be called once: the console does not check for names it already has, so a second call would
// list each action twice.
void CheatService::Initialize() {
  RegisterGameplayActions();
  RegisterAdsActions();
}

void CheatService::RegisterGameplayActions() {
  // The actions capture `this`, so the service must live for as long as the console can run them.
  _console.AddAction("Aa_Set Campaign high", [this] { _appsflyerListenerService.OnSetHighCampaign(); });
  _console.AddAction("Aa_Set Campaign default", [this] { _appsflyerListenerService.OnSetDefaultCampaign(); });
  _console.AddAction("Next level", [this] { _signalBus.Fire<NextLevelRequested>(); });
  _console.AddAction("Previous level", [this] { _signalBus.Fire<PreviousLevelRequested>(); });
  _console.AddAction("Complete Level", [this] { CompleteLevel(); });
  // The number is captured by value, as the loop variable is gone by the time the action runs.
  for (const int n : {5, 10, 20}) _console.AddAction(fmt::format("Skip {} levels", n), [this, n] { Skip(n); });
  _console.AddAction("Clear data", [this] { _eraser.EraseProgress(); });
  for (const int n : {10, 100}) _console.AddAction(fmt::format("Add {} hints", n), [this, n] { AddHints(n); });
  for (const int n : {10, 100}) _console.AddAction(fmt::format("Add {} lives", n), [this, n] { AddLives(n); });
  _console.AddAction("Add 50 coins", [this] { AddCoins(50); });
  _console.AddAction("Remove 50 coins", [this] { RemoveCoins(50); });
}

void CheatService::RegisterAdsActions() {
  _console.AddAction("MAX Debug", [this] { _mediation.ShowMediationDebugger(); });
  _console.AddAction("MAX creative debug On", [this] { _mediation.SetCreativeDebuggerEnabled(true); });
  _console.AddAction("MAX creative debug Off", [this] { _mediation.SetCreativeDebuggerEnabled(false); });
  // `Forget` lets the action return without waiting for the advert, so the console's "Done" does
  // not tell that the advert was shown.
  _console.AddAction("MAX inter", [this] { _ads.ShowInterstitialAsync(InterstitialPlacement::test).Forget(); });
  _console.AddAction("MAX reward", [this] { _ads.ShowRewardedVideoAsync(RewardedVideoPlacement::test).Forget(); });
  _console.AddAction("MAX banner", [this] { _ads.ShowBanner(); });
}

// Without a level `RequireLevel` throws while the signal is being built, so nothing is fired.
void CheatService::CompleteLevel() { _signalBus.Fire(LevelCompleted{RequireLevel()}); }

void CheatService::Skip(int count) {
  // Taken before the progress moves: without a level the throw leaves the user data untouched, and
  // the shared pointer keeps hold of the level being left, whatever the signals' receivers load
  // next.
  const auto level = RequireLevel();
  _userData.SkipStandardLevels(count);
  _signalBus.Fire(LevelCompleted{level});
  _signalBus.Fire(SkipLevels{count});
}

void CheatService::AddHints(int count) {
  // With a single kind of booster, "Add 10 hints" grants 10 of `show_syllables`. With several it
  // grants 10 of each of the three below, 30 in all.
  if (!_boosterConfig.EnableMultipleBoostersSystem())
    return _userData.GrantBoosters(BoosterName::show_syllables, count);
  for (const auto booster : {BoosterName::show_random_syllable, BoosterName::magnifier, BoosterName::fireworks}) {
    _userData.GrantBoosters(booster, count);
  }
}

void CheatService::AddLives(int count) {
  // Called for its exception alone: lives are granted only while a level is loaded.
  RequireLevel();
  _signalBus.Fire(GrantLives{count});
}

void CheatService::AddCoins(int count) {
  _currencyService.AddCurrency({CurrencyType::Coins, count});
  LogCoins();
}

void CheatService::RemoveCoins(int count) {
  // The result is not looked at; the count logged next shows what became of the balance.
  _currencyService.TryRemoveCurrency({CurrencyType::Coins, count});
  LogCoins();
}

void CheatService::LogCoins() const {
  Console::Log(fmt::format("Coins count: {0}", _currencyService.GetCurrencyAmount(CurrencyType::Coins)));
}

// Returns shared ownership, so a caller can keep using the level even if the loader moves on to
// another.
std::shared_ptr<LoadedLevelInfo> CheatService::RequireLevel() const {
  auto level = _levelLoader.LoadedLevelInfo();
  if (!level) throw InvalidOperationException("This needs a level, and none is loaded.");
  return level;
}

}  // namespace mornetta
