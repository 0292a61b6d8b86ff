#pragma once

#include "engine/tasks/task.hpp"

namespace mornetta {

// Placements are reported by name.
enum class InterstitialPlacement {
  start,
  gamescreen,
  restart,
  winscreen,
  test,
  rare,
  calendar,
  postcards,
  postcards_winscreen
};
enum class RewardedVideoPlacement { booster1, booster2, booster3, booster4, second_chance, rare, test, shop, energy };

// Adverts, under the game's rules for them.
class IAds {
 public:
  virtual ~IAds() = default;

  // Ends at once when none is due. An attempt that has started runs to its end, whatever the token says.
  virtual Task<> ShowInterstitialAsync(InterstitialPlacement placement, CancellationToken token = {}) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // True when the reward is to be granted.
  virtual Task<bool> ShowRewardedVideoAsync(RewardedVideoPlacement placement) = 0;
  // Leaves a banner that is showing where it is: hide it first.
  virtual void SetAdsRemoved() = 0;
  virtual void Init() = 0;
};

// Counts the time spent in a level, to place interstitials between its words.
class IInGameInterstitialTimer {
 public:
  virtual ~IInGameInterstitialTimer() = default;

  virtual void Start() = 0;
  virtual void Stop() = 0;
};

}  // namespace mornetta
