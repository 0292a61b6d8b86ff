/*
 * Declares the gallery screen and the block that it uses twice, for daily challenge months and for
 * periodic events. The builder sets the blocks and the prototypes, SetDependencies brings the
 * data, and Start then makes the tiles inside each block's grid.
 */
#pragma once

#include "engine/scene/templates.hpp"
#include "foundation/ui/ui_screen.hpp"
#include "meta/daily_challenges/ui/reward_presenters.hpp"
#include "meta/periodic_events/ui/periodic_event_reward_presenter.hpp"

namespace mornetta {

class PeriodicEventArtworkProvider;
class PeriodicEventService;

// A heading over a grid of pictures.
class RewardGalleryBlock final : public Component {
 public:
  // The component sits on the node of the whole block, not on the grid, so switching that node off
  // hides the heading together with the tiles.
  explicit RewardGalleryBlock(Node& grid) : _grid(grid) {}
  Node& Grid() const { return *_grid; }

 private:
  Ref<Node> _grid;
};

// Every picture that the player has earned. It opens over the main menu.
class RewardGallery final : public UiScreen {
 public:
  void SetDependencies(const RewardPersistentData& rewardPersistentData,
                       const PeriodicEventArtworkProvider& periodicEventArtworkProvider,
                       const DailyChallengeRewardProvider& dailyChallengeRewardProvider,
                       const PeriodicEventService& periodicEventService);
  // Starts the hiding and does not wait for it, so a button can call this directly.
  void Close() { HideAsync().Forget(); }

 private:
  friend void BuildRewardGallery(RewardGallery& gallery);

  void Start() override;
  void SetDailChallengeRewards();
  void SetPeriodicEventsRewards();

  Ref<RewardGalleryBlock> _dailyChallengeBlock;
  Ref<RewardGalleryBlock> _periodicEventBlock;
  // Start makes tiles from these, so the builder has to assign them first.
  Prototype<DailyChallengeRewardPresenter> _dailyChallengeRewardPresenter;
  Prototype<PeriodicEventRewardPresenter> _periodicEventRewardPresenter;
  // All four are const: the gallery shows rewards but does not grant or change them.
  Injected<const PeriodicEventService> _periodicEventService;
  Injected<const RewardPersistentData> _rewardPersistentData;
  Injected<const PeriodicEventArtworkProvider> _periodicEventArtworkProvider;
  Injected<const DailyChallengeRewardProvider> _dailyChallengeRewardProvider;
};

void BuildRewardGallery(RewardGallery& gallery);

}  // namespace mornetta
