/*
 * Fills the gallery's two blocks from the saved rewards, with a tile for each month that can be
 * read and one for each event artwork. The providers turn a month or an artwork into its picture
 * and title. Tiles are made only from Start, so the dependencies, blocks and prototypes must be
 * set before it runs.
 */
#include "app/screens/reward_gallery.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/console.hpp"
#include "foundation/storage/reward_persistent_data.hpp"
#include "meta/daily_challenges/daily_challenge_service.hpp"
#include "meta/periodic_events/periodic_event_service.hpp"
#include "meta/picture_providers.hpp"

namespace mornetta {

void RewardGallery::SetDependencies(const RewardPersistentData& rewardPersistentData,
                                    const PeriodicEventArtworkProvider& periodicEventArtworkProvider,
                                    const DailyChallengeRewardProvider& dailyChallengeRewardProvider,
                                    const PeriodicEventService& periodicEventService) {
  _rewardPersistentData = rewardPersistentData;
  _periodicEventArtworkProvider = periodicEventArtworkProvider;
  _dailyChallengeRewardProvider = dailyChallengeRewardProvider;
  _periodicEventService = periodicEventService;
}

void RewardGallery::Start() {
  SetDailChallengeRewards();
  SetPeriodicEventsRewards();
}

void RewardGallery::SetDailChallengeRewards() {
  std::vector<DateTime> months;
  for (const auto& key : _rewardPersistentData->DailyChallengeRewards()) {
    // Each key has a guard of its own, so one that fails to parse is skipped and the keys after it
    // still get their tiles.
    RunGuarded([&] { months.push_back(DailyChallengeService::ParseDate(key)); });
  }
  // Puts the earliest month first, whatever order the storage gives.
  std::ranges::sort(months);
  // Tested after parsing, so the block is also hidden when keys were saved but none could be read.
  _dailyChallengeBlock->GetNode().SetActive(!months.empty());
  for (const DateTime month : months) {
    auto& tile = _dailyChallengeRewardPresenter.Instantiate(_dailyChallengeBlock->Grid());
    tile.SetArtwork(_dailyChallengeRewardProvider->GetArtwork(month));
    tile.SetTitle(_dailyChallengeRewardProvider->GetName(month));
    tile.SetDate(month);
  }
}

void RewardGallery::SetPeriodicEventsRewards() {
  const auto& artworks = _rewardPersistentData->PeriodicEventRewards();
  _periodicEventBlock->GetNode().SetActive(!artworks.empty());
  // Unlike the months, artworks keep the order in which the storage lists them.
  for (const auto& artwork : artworks) {
    auto& tile = _periodicEventRewardPresenter.Instantiate(_periodicEventBlock->Grid());
    tile.SetArtwork(_periodicEventArtworkProvider->GetArtwork(artwork));
    // A postcard goes by its own name; one without a name goes by its event's.
    const auto name = _periodicEventArtworkProvider->GetName(artwork);
    tile.SetTitle(name.empty() ? _periodicEventService->GetEventNameByArtworkLiteral(artwork) : name);
  }
}

}  // namespace mornetta
