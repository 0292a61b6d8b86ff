/*
 * Grants rewards by writing them to the player's stored data, and pays stashed ones through the
 * same path as direct ones.
 */
#include "meta/reward_service.hpp"

#include "foundation/storage/reward_persistent_data.hpp"
#include "foundation/storage/user_data.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"

namespace mornetta {

bool RewardService::ReceivePeriodicEventReward(const StageReward& reward) {
  _userData.GrantBoosters(reward.BoosterName, reward.Amount);
  // The boosters are granted whatever this returns; the result concerns the artwork alone.
  return _rewardPersistentData.RegisterPeriodicEventArtwork(reward.ArtworkLiteral);
}

bool RewardService::ReceiveDailyChallengeReward(DateTime date) {
  return _rewardPersistentData.RegisterDailyChallengeRewardDate(date);
}

std::optional<StashedReward> RewardService::PayStashedReward(PeriodicEventsPersistentData& events) {
  // The callback does the paying, and its result is dropped.
  return events.TryPullStashedReward([this](const StageReward& reward) { ReceivePeriodicEventReward(reward); });
}

}  // namespace mornetta
