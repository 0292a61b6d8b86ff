/*
 * Declares the service that puts the game's own actions into the debug console and carries them
 * out. It owns none of the objects it works on, and keeps no state of its own between actions.
 */
#pragma once

#include <memory>

#include "engine/container/lifecycle.hpp"

namespace mornetta {

class AppsflyerListenerService;
class BoosterConfig;
class CurrencyService;
class DebugConsole;
class IAdMediationSdk;
class IAds;
class LevelLoader;
class LoadedLevelInfo;
class PlayerDataEraser;
class SignalBus;
class UserData;

// The game's actions in the debug console.
class CheatService final : public IInitializable {
 public:
  // Only stores the references; the console stays empty of these actions until `Initialize`. Each
  // object must outlive the service.
  CheatService(DebugConsole& console, CurrencyService& currencyService, SignalBus& signalBus, UserData& userData,
               PlayerDataEraser& eraser, IAds& ads, IAdMediationSdk& mediation, const BoosterConfig& boosterConfig,
               const LevelLoader& levelLoader, AppsflyerListenerService& appsflyerListenerService);

  void Initialize() override;

 private:
  // These two only add entries to the console. The methods below them are what the entries call.
  void RegisterGameplayActions();
  void RegisterAdsActions();

  void CompleteLevel();
  void Skip(int count);
  void AddHints(int count);
  void AddLives(int count);
  void AddCoins(int count);
  void RemoveCoins(int count);
  void LogCoins() const;
  // Throws when none is loaded.
  std::shared_ptr<LoadedLevelInfo> RequireLevel() const;

  DebugConsole& _console;
  CurrencyService& _currencyService;
  SignalBus& _signalBus;
  UserData& _userData;
  PlayerDataEraser& _eraser;
  IAds& _ads;
  IAdMediationSdk& _mediation;
  // The switch for several boosters is read at each grant, not at registration, so a changed
  // configuration takes effect at once.
  const BoosterConfig& _boosterConfig;
  const LevelLoader& _levelLoader;
  AppsflyerListenerService& _appsflyerListenerService;
};

}  // namespace mornetta
