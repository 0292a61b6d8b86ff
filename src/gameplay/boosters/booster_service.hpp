#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class BoosterConfig;
class BoosterRequestButton;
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
                 CurrencyService& currencyService, IShopController& shopController);

  void SetBoosterButtons(std::vector<Ref<BoosterRequestButton>> buttons) { _boosterButtons = std::move(buttons); }
  // Null when there is none.
  BoosterRequestButton* GetBoosterButton(BoosterName name) const;

  bool CheckBoosterAvailability(BoosterName name) const;
  // The booster is open to the player and its introduction has not been shown. Only the magnifier and the fireworks
  // have one.
  bool IsIntroductionDue(BoosterName name) const;
  // Whether the level in play waits for that introduction before the booster may be used freely: a replay of the
  // tutorial gives none, so nothing in it waits for one.
  bool IsIntroductionDueIn(const LevelLoader& level, BoosterName name) const;
  // Whether the player stands exactly at the booster's opening level. Past it, the introduction is marked as shown.
  bool IsBoosterTutorialAvailable(BoosterName name);
  // Uses one that the player owns, or else gets more; getting more never uses one.
  void TryUseBooster(BoosterName name, bool freeBooster);

  Event<bool> Suspended;

 private:
  bool IsSwitchedOn(BoosterName name) const;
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
  std::vector<Ref<BoosterRequestButton>> _boosterButtons;
};

}  // namespace mornetta
