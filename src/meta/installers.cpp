/*
 * Registers the periodic events and the daily challenges with the container, along with the checks
 * on their saved records. Services, progress records, picture providers and banner builders are
 * bound here, partly under interfaces. The clock is chosen once, so code that asks for
 * `IDateTimeProvider` need not know which one it has.
 */
#include "meta/installers.hpp"

#include "engine/application.hpp"
#include "engine/container/container.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "meta/daily_challenges/daily_challenge_service.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/daily_challenges/ui/daily_challenge_banner.hpp"
#include "meta/periodic_events/event_level_launcher.hpp"
#include "meta/periodic_events/periodic_event_figures.hpp"
#include "meta/periodic_events/periodic_event_service.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "meta/periodic_events/ui/carousel_page.hpp"
#include "meta/periodic_events/ui/periodic_event_banner.hpp"
#include "meta/picture_providers.hpp"

namespace mornetta {

void PeriodicEventsInstaller::InstallBindings(Container& container) {
  if (Application().IsEditor()) {
    container.Bind<FakeDateTimeProvider>().As<IDateTimeProvider>();
  } else {
    container.Bind<RealDateTimeProvider>().As<IDateTimeProvider>();
  }
  container.Bind<PeriodicEventThemeIconProvider>().Eager();
  container.Bind<PeriodicEventArtworkProvider>().Eager();
  container.Bind<PeriodicEventsPersistentData>().AlsoAs<IPeriodicEventsProgress>().Eager();
  // The path and the check must belong to the same record, or one record's saved data would be
  // judged by the other's rules. The check is registered on `UnitOfWork` itself, by path, and not
  // in the container.
  UnitOfWork::AddRecordCheck(PathService().GetPeriodicEventDataPath(), &PeriodicEventsPersistentData::AcceptsSaved);
  container.Bind<PeriodicEventFigures>().As<IPeriodicEventFigures>();
  container.Bind<PeriodicEventService>().AlsoAs<ICurrentEventTitle, IPeriodicEvents>().Driven().Eager();
  // The app core, level provider, progress storage and analytics that its constructor takes are
  // not bound by either installer here.
  container.Bind<EventLevelLauncher>();
  container.Bind<PeriodicEventBanner::Builder>();
  container.Bind<PeriodicEventScreenCarouselPage::Builder>();
  container.Bind<PeriodicEventScreenCarouselPageCell::Builder>();
}

void DailyChallengesInstaller::InstallBindings(Container& container) {
  container.Bind<DailyChallengeService>().AlsoAs<IDailyChallenges>().Driven().Eager();
  container.Bind<DailyChallengesPersistentData>().AlsoAs<IDailyChallengesProgress>().Eager();
  UnitOfWork::AddRecordCheck(PathService().GetDailyChallengesDataPath(), &DailyChallengesPersistentData::AcceptsSaved);
  container.Bind<DailyChallengeRewardProvider>().Eager();
  container.Bind<DailyChallengeBanner::Builder>();
}

}  // namespace mornetta
