/*
 * Wipes the player's data at two depths. EraseProgress empties the preference store and resets the
 * records of progress; EraseEverything runs it first and then goes on to the currency, the shop
 * and the files set aside. The store is emptied as a whole, so a value that must outlive the wipe
 * is read beforehand and written back afterwards.
 */
#include "app/player_data_eraser.hpp"

#include "commerce/shop/shop_service.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/storage/device_data.hpp"
#include "foundation/storage/notification.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/preferences.hpp"
#include "foundation/storage/reward_persistent_data.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "services/ads/ads_removed.hpp"
#include "services/remote_config/segmentation_client.hpp"

namespace mornetta {

PlayerDataEraser::PlayerDataEraser(Preferences& preferences, UserData& userData, DeviceData& deviceData,
                                   Notification& notification, RewardPersistentData& rewards,
                                   PeriodicEventsPersistentData& periodicEvents,
                                   DailyChallengesPersistentData& dailyChallenges,
                                   LevelProgressStorage& levelProgressStorage, CurrencyService& currencyService,
                                   ShopService& shopService)
    : _preferences(preferences),
      _userData(userData),
      _deviceData(deviceData),
      _notification(notification),
      _rewards(rewards),
      _periodicEvents(periodicEvents),
      _dailyChallenges(dailyChallenges),
      _levelProgressStorage(levelProgressStorage),
      _currencyService(currencyService),
      _shopService(shopService) {}

void PlayerDataEraser::EraseProgress() {
  // While the keys are still there: a setting tells its listeners only of a change, and the sound would stay off.
  _preferences.ResetAll();
  // It belongs to the configuration's cache, which stays.
  const auto cachedDefaults = Prefs().GetString(kCachedDefaultsKey);
  Prefs().DeleteAll();
  // With nothing cached the key stays absent, rather than coming back with an empty value.
  if (!cachedDefaults.empty()) Prefs().SetString(kCachedDefaultsKey, cachedDefaults);
  // Emptying the store does not reset these objects, so each is told to drop its own state. A new
  // kind of record needs a reference in the constructor and a line here.
  _userData.Reset();
  _deviceData.Reset();
  _notification.Clear();
  _rewards.Reset();
  _periodicEvents.Reset();
  _dailyChallenges.Reset();
  _levelProgressStorage.Reset();
}

void PlayerDataEraser::EraseEverything() {
  // Asked before EraseProgress, which deletes this key with the others; afterwards the purchase
  // could no longer be seen.
  const bool adsRemoved = AreAdsRemoved();
  EraseProgress();
  // Written only when it was true, so other players are left with no key at all.
  if (adsRemoved) PlayerPrefsUtils::SetBool(kAdsRemovedKey, true);
  _currencyService.Clear();
  _shopService.Reset();
  PersistentDataUtils::DeleteSetAsideFiles();
}

}  // namespace mornetta
