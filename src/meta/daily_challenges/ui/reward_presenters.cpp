/*
 * Fills the reward picture for a month and darkens it until that month's reward is earned; the
 * calendar's presenter decides what to show and passes it to the picture's own setters.
 */
#include "meta/daily_challenges/ui/reward_presenters.hpp"

#include <algorithm>
#include <utility>

#include "engine/locale/localization.hpp"
#include "engine/ui/text.hpp"
#include "foundation/storage/reward_persistent_data.hpp"
#include "meta/picture_providers.hpp"

namespace mornetta {

void DailyChallengeRewardPresenter::SetArtwork(Sprite sprite) { _artwork->SetSprite(std::move(sprite)); }

void DailyChallengeRewardPresenter::SetDate(DateTime date) { _monthPresenter->SetText(date.ToString("MMM")); }

void DailyChallengeRewardPresenter::SetTitle(std::string text) { _title->SetText(std::move(text)); }

void CalendarRewardPresenter::SetDependencies(const RewardPersistentData& rewardPersistentData,
                                              const DailyChallengeRewardProvider& rewardProvider) {
  _rewardPersistentData = rewardPersistentData;
  _rewardProvider = rewardProvider;
}

// Needs `SetDependencies` first, since both the earned months and the artwork are read through
// what it stores.
void CalendarRewardPresenter::SetMonthRewardSprite(DateTime date) {
  const auto month = date.ToString(RewardPersistentData::kMonthPattern);
  const bool isEarned = std::ranges::count(_rewardPersistentData->DailyChallengeRewards(), month) > 0;
  auto& presenter = *_dailyChallengeRewardPresenter;
  // Both cases are set, because the same picture is reused from month to month and would otherwise
  // keep the previous month's backdrop.
  isEarned ? presenter.DeactivateBlackoutBackdrop() : presenter.ActivateBlackoutBackdrop();
  presenter.SetArtwork(_rewardProvider->GetArtwork(date));
  presenter.SetTitle(_rewardProvider->GetName(date));
  presenter.SetDate(date);
  _hint->SetText(Localize(isEarned ? "dc_reward_earned" : "dc_reward_hint"));
}

}  // namespace mornetta
