#pragma once

#include <memory>
#include <string>

#include "engine/locale/date_time.hpp"

// What the app's states and the tab bar ask of the daily challenges, the periodic events and the shop.
namespace mornetta {

class LoadedLevelInfo;
class PeriodicEvent;

class IDailyChallenges {
 public:
  virtual ~IDailyChallenges() = default;

  virtual bool FeatureEnabled() const = 0;
  // After a change of language: links the date to the next daily level, and gives that level ready to be played.
  virtual std::shared_ptr<LoadedLevelInfo> RelinkLevel(DateTime date) = 0;
};

class IPeriodicEvents {
 public:
  virtual ~IPeriodicEvents() = default;

  // Until the date has been set, which the first level that is entered does.
  virtual bool IsFirstLaunch() const = 0;
  virtual void SetFirstLaunchDate() = 0;
  // Null while there is none.
  virtual std::shared_ptr<PeriodicEvent> CurrentEvent() const = 0;
  // Of the current event, in the selected language.
  virtual std::string GetLevelIdByIndex(int levelIndex) const = 0;
};

class IShopRewards {
 public:
  virtual ~IShopRewards() = default;

  // Whether an item that costs a video, and then has to recharge, is ready.
  virtual bool HasActiveRewardsForAdsWithDelay() = 0;
};

}  // namespace mornetta
