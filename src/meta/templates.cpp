/*
 * Pairs each name with the function that builds its object and hands the pairs out as two lists.
 * Both lists go through one helper, which wraps name and builder in a prototype. The builders
 * travel as function pointers, and nothing here calls them.
 */
#include "meta/templates.hpp"

#include <string>

#include "meta/daily_challenges/ui/daily_challenge_banner.hpp"
#include "meta/daily_challenges/ui/daily_challenge_dialogs.hpp"
#include "meta/daily_challenges/ui/daily_challenge_level_result_screen.hpp"
#include "meta/daily_challenges/ui/daily_challenges_screen.hpp"
#include "meta/periodic_events/ui/carousel_page.hpp"
#include "meta/periodic_events/ui/periodic_event_banner.hpp"
#include "meta/periodic_events/ui/periodic_event_dialogs.hpp"
#include "meta/periodic_events/ui/periodic_event_level_result_screen.hpp"
#include "meta/periodic_events/ui/periodic_event_screen.hpp"

namespace mornetta {

namespace {

// `T` is deduced from the builder's own parameter, so an entry states no type and cannot disagree
// with its builder.
template <class T>
ObjectTemplate Named(std::string_view name, void (*build)(T&)) {
  // The view is copied into a string, so the name need not outlive the call.
  return Prototype<T>(std::string(name), build);
}

}  // namespace

// The names are plain literals, which the compiler checks against nothing: a misspelt one still
// builds.
std::vector<ObjectTemplate> MetaScreenTemplates() {
  return {
      Named("Periodic Event Screen", BuildPeriodicEventScreen),
      Named("Periodic Event Level Result Screen", BuildPeriodicEventLevelResultScreen),
      Named("Periodic Event New Dialog", BuildPeriodicEventNewDialog),
      Named("Periodic Events Tutorial Dialog", BuildPeriodicEventsTutorialDialog),
      Named("Periodic Event Fail Dialog", BuildPeriodicEventFailDialog),
      Named("Periodic Event Stage Reward Dialog", BuildPeriodicEventStageRewardDialog),
      Named("Periodic Event Reward Dialog", BuildPeriodicEventRewardDialog),
      Named("Daily Challenges Screen", BuildDailyChallengesScreen),
      Named("Daily Challenge Level Result Screen", BuildDailyChallengeLevelResultScreen),
      Named("Daily Challenge New Dialog", BuildDailyChallengeNewDialog),
      Named("Daily Challenges Tutorial Dialog", BuildDailyChallengesTutorialDialog),
      Named("Daily Challenge Calendar Restart Dialog", BuildDailyChallengeCalendarRestartDialog),
      Named("Daily Challenge Main Menu Restart Dialog", BuildDailyChallengeMainMenuRestartDialog),
  };
}

// These names come from each class's `kTemplateKey`, so a key is changed in the class and follows
// here.
std::vector<ObjectTemplate> MetaObjectTemplates() {
  return {
      Named(PeriodicEventBanner::kTemplateKey, BuildPeriodicEventBanner),
      Named(PeriodicEventScreenCarouselPage::kTemplateKey, BuildPeriodicEventScreenCarouselPage),
      Named(PeriodicEventScreenCarouselPageCell::kTemplateKey, BuildPeriodicEventScreenCarouselPageCell),
      Named(DailyChallengeBanner::kTemplateKey, BuildDailyChallengeBanner),
  };
}

}  // namespace mornetta
