/*
 * Decides, as the component starts, which banners the menu shows, and hides the logo if it builds
 * at least one. Start asks each feature's configuration, then the two Create methods check the
 * player's state and build into the same container. The checks are independent, so both banners
 * can appear together.
 */
#include "app/screens/banners_overlay.hpp"

#include "foundation/storage/user_data.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "meta/daily_challenges/daily_challenges_config.hpp"
#include "meta/periodic_events/periodic_events_config.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"

namespace mornetta {

void BannersOverlay::SetDependencies(const UserData& userData, const IDateTimeProvider& dateTimeProvider,
                                     const mornetta::DailyChallengeBanner::Builder& dailyChallengeBannerBuilder,
                                     const PeriodicEventsPersistentData& periodicEventsPersistentData,
                                     const mornetta::PeriodicEventBanner::Builder& periodicEventBannerBuilder,
                                     const PeriodicEventsConfig& periodicEventsConfig,
                                     const DailyChallengesConfig& dailyChallengesConfig) {
  // These are only stored here. Start reads them without a check, so they must be set before it
  // runs.
  _userData = userData;
  _dateTimeProvider = dateTimeProvider;
  _dailyChallengeBannerBuilder = dailyChallengeBannerBuilder;
  _periodicEventsPersistentData = periodicEventsPersistentData;
  _periodicEventBannerBuilder = periodicEventBannerBuilder;
  _periodicEventsConfig = periodicEventsConfig;
  _dailyChallengesConfig = dailyChallengesConfig;
}

void BannersOverlay::Start() {
  if (_dailyChallengesConfig->FeatureEnabled()) CreateDailyChallengeBanner();
  if (_periodicEventsConfig->Enabled()) CreatePeriodicEventBanner();
}

void BannersOverlay::CreateDailyChallengeBanner() {
  // Checked before the logo is touched: hiding it first and then returning would leave its place
  // empty.
  if (!_userData->TutorialCompleted()) return;
  HideOverlayedUiElements();
  _dailyChallengeBanner =
      _dailyChallengeBannerBuilder->Create(_bannerContainer).WithDate(_dateTimeProvider->Today()).Build();
}

void BannersOverlay::CreatePeriodicEventBanner() {
  const auto& events = *_periodicEventsPersistentData;
  if (!events.HasOngoingEvent() && !events.HasReviewableEvent()) return;
  // Asked for only once an ongoing or a reviewable event is known, since the result is
  // dereferenced without a null check.
  const auto& event = events.CurrentEvent();
  // An event whose failure the player was told of, or whose completed banner has faded, gets no
  // banner even while it can still be reviewed.
  if (event->IsNotifiedAboutFailure() || event->IsCompletedEventBannerFade()) return;
  HideOverlayedUiElements();
  _periodicEventBanner = _periodicEventBannerBuilder->Create(_bannerContainer).WithPeriodicEvent(event).Build();
}

}  // namespace mornetta
