/*
 * Declares the component that swaps the menu's logo for banners. The two nodes come through the
 * constructor and the services through SetDependencies; Start needs both, and fills each banner
 * field at most once. Other code reads the outcome through the two getters.
 */
#pragma once

#include "meta/daily_challenges/ui/daily_challenge_banner.hpp"
#include "meta/periodic_events/ui/periodic_event_banner.hpp"

namespace mornetta {

// Forward declarations do for types that are only referred to. The banner headers are included in
// full, because a nested type such as Builder cannot be named through a forward declaration.
class DailyChallengesConfig;
class PeriodicEventsConfig;
class UserData;

// Puts the banners of today's challenge and of the event in the logo's place. It decides once, as the menu opens.
class BannersOverlay final : public Component {
 public:
  BannersOverlay(Node& bannerContainer, Node& logo) : _bannerContainer(bannerContainer), _logo(logo) {}
  void SetDependencies(const UserData& userData, const IDateTimeProvider& dateTimeProvider,
                       const mornetta::DailyChallengeBanner::Builder& dailyChallengeBannerBuilder,
                       const PeriodicEventsPersistentData& periodicEventsPersistentData,
                       const mornetta::PeriodicEventBanner::Builder& periodicEventBannerBuilder,
                       const PeriodicEventsConfig& periodicEventsConfig,
                       const DailyChallengesConfig& dailyChallengesConfig);

  // Null when there is none.
  mornetta::DailyChallengeBanner* DailyChallengeBanner() const { return _dailyChallengeBanner.Get(); }
  // The getter bears the name of its type and hides it inside the class, which is why the type is
  // written with its namespace.
  mornetta::PeriodicEventBanner* PeriodicEventBanner() const { return _periodicEventBanner.Get(); }

 private:
  void Start() override;
  void CreateDailyChallengeBanner();
  void CreatePeriodicEventBanner();
  // Both Create methods may call this in one start; the second call changes nothing. Nothing in
  // this class shows the logo again.
  void HideOverlayedUiElements() { _logo->SetActive(false); }

  Ref<Node> _bannerContainer;
  Ref<Node> _logo;
  Injected<const UserData> _userData;
  Injected<const IDateTimeProvider> _dateTimeProvider;
  Injected<const mornetta::DailyChallengeBanner::Builder> _dailyChallengeBannerBuilder;
  Injected<const PeriodicEventsPersistentData> _periodicEventsPersistentData;
  Injected<const mornetta::PeriodicEventBanner::Builder> _periodicEventBannerBuilder;
  Injected<const PeriodicEventsConfig> _periodicEventsConfig;
  Injected<const DailyChallengesConfig> _dailyChallengesConfig;
  // Both stay empty until Start has run, and afterwards too if the checks for that banner did not
  // pass.
  Ref<mornetta::DailyChallengeBanner> _dailyChallengeBanner;
  Ref<mornetta::PeriodicEventBanner> _periodicEventBanner;
};

}  // namespace mornetta
