/*
 * Keeps two lists of earned rewards and saves the whole record after each change. The constructor
 * merges the saved file into the new object. Both public register methods end in Register, which
 * turns away duplicates before anything is saved or announced, and raises Changed after the save.
 */
#include "foundation/storage/reward_persistent_data.hpp"

#include <algorithm>

#include "engine/json/fields.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistence_handler.hpp"

namespace mornetta {

RewardPersistentData::RewardPersistentData(const BasePathService& pathService)
    : _persistenceHandler(pathService.GetRewardDataPath()) {
  _persistenceHandler.TryLoadInto(*this);
}

bool RewardPersistentData::AcceptsSaved(const std::string& text) {
  // This record cannot be made without a path service, so the text is merged into a scratch
  // object.
  RewardPersistentData scratch{UnsavedPathService()};
  return TextPersistenceHandler::AcceptsInto(scratch, text);
}

bool RewardPersistentData::HasAnyReward() const {
  // The accessors turn a missing list into an empty one, so both must count as no reward.
  const auto holdsAny = [](const Rewards& rewards) { return rewards && !rewards->empty(); };
  return holdsAny(_dailyChallengeRewards) || holdsAny(_periodicEventRewards);
}

bool RewardPersistentData::RegisterPeriodicEventArtwork(const std::string& artworkLiteral) {
  return Register(_periodicEventRewards, artworkLiteral);
}

bool RewardPersistentData::RegisterDailyChallengeRewardDate(DateTime date) {
  // Only the month is kept, so the 3rd and the 20th of one May give the same text and the second
  // returns false.
  return Register(_dailyChallengeRewards, date.ToString(kMonthPattern));
}

void RewardPersistentData::Reset() {
  SetJsonPropertiesToDefaults(*this);
  _persistenceHandler.Save(*this);
  Changed.Raise();
}

void RewardPersistentData::Describe(Fields& fields) {
  fields("daily_challenge_rewards", _dailyChallengeRewards);
  fields("periodic_event_rewards", _periodicEventRewards);
}

bool RewardPersistentData::Register(Rewards& rewards, const std::string& reward) {
  auto& earned = Created(rewards);
  if (std::ranges::find(earned, reward) != earned.end()) return false;
  earned.push_back(reward);
  _persistenceHandler.Save(*this);
  Changed.Raise();
  return true;
}

}  // namespace mornetta
