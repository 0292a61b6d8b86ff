#pragma once

#include "engine/core/event.hpp"
#include "engine/tasks/task.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class BoosterConfig;
class CurrencyService;
class IAds;
class IConnectionNotice;
class IShopController;
class LevelLoader;
class PersistentDataFacade;
class SignalBus;
class UserData;

// Which boosters the player is offered, and what a tap on one of them does. The dock carries a booster out.
class BoosterService {
 public:
  BoosterService(SignalBus& signalBus, UserData& userData, const PersistentDataFacade& persistentDataFacade, IAds& ads,
                 IConnectionNotice& connectionNotice, const BoosterConfig& boosterConfig,
                 CurrencyService& currencyService, IShopController& shopController, const LevelLoader& levelLoader);

  bool CheckBoosterAvailability(BoosterName name) const;
  // Whether the level in play introduces the booster: the player stands at its opening level and has not been shown
  // its introduction, and this is no replay of the tutorial. Only the magnifier and the fireworks have one.
  bool IsIntroductionDue(BoosterName name) const;
  // The introduction of a booster that opened at a level that the player has gone past is marked as shown.
  void SkipPassedIntroductions();
  // Uses one that the player owns, or else gets more; getting more never uses one.
  void TryUseBooster(BoosterName name, bool freeBooster);

  Event<bool> Suspended;

 private:
  bool IsSwitchedOn(BoosterName name) const;
  bool IsIntroductionShown(BoosterName name) const;
  int GetMaxCurrentLevelNumber() const;
  void TryBuyBooster(BoosterName name, int price);
  Task<> TryShowAds(BoosterName name);
  void Grant(BoosterName name);

  SignalBus& _signalBus;
  UserData& _userData;
  const PersistentDataFacade& _persistentDataFacade;
  IAds& _ads;
  IConnectionNotice& _connectionNotice;
  const BoosterConfig& _boosterConfig;
  CurrencyService& _currencyService;
  IShopController& _shopController;
  const LevelLoader& _levelLoader;
};

}  // namespace mornetta
