#pragma once

namespace mornetta {

class CurrencyService;
class DailyChallengesPersistentData;
class DeviceData;
class LevelProgressStorage;
class Notification;
class PeriodicEventsPersistentData;
class Preferences;
class RewardPersistentData;
class ShopService;
class UserData;

// Forgets what the game keeps about the player, in memory and on this device. Nothing goes to the backend.
class PlayerDataEraser {
 public:
  PlayerDataEraser(Preferences& preferences, UserData& userData, DeviceData& deviceData, Notification& notification,
                   RewardPersistentData& rewards, PeriodicEventsPersistentData& periodicEvents,
                   DailyChallengesPersistentData& dailyChallenges, LevelProgressStorage& levelProgressStorage,
                   CurrencyService& currencyService, ShopService& shopService);

  // Every preference and every record of progress. The wallet and the shop's state stay.
  void EraseProgress();
  // Those too. The removal of adverts was paid for, and stays.
  void EraseEverything();

 private:
  Preferences& _preferences;
  UserData& _userData;
  DeviceData& _deviceData;
  Notification& _notification;
  RewardPersistentData& _rewards;
  PeriodicEventsPersistentData& _periodicEvents;
  DailyChallengesPersistentData& _dailyChallenges;
  LevelProgressStorage& _levelProgressStorage;
  CurrencyService& _currencyService;
  ShopService& _shopService;
};

}  // namespace mornetta
