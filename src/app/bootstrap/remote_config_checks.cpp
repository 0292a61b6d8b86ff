/*
 * Checks the remote configuration section by section and replaces values the game could not work
 * with by the built-in ones. Each MendSection overload gets the section to change, the built-in
 * section to fall back on, and the key used in log lines. Most overloads build a Checker and give
 * it one member at a time, so a bad value does not cost the section its good ones. Level
 * sequences, booster prices and energy need more than that, because their values depend on one
 * another or are mended entry by entry.
 */
#include "app/bootstrap/remote_config_checks.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/enum.hpp"
#include "foundation/util/log_manager.hpp"
#include "gameplay/session/word_rack.hpp"

namespace mornetta {
namespace {

// Far above what a designer would choose, and low enough that dates stay in the calendar and screens can be built.
constexpr int kMostHours = 10 * 366 * 24;
// Ten years, in step with kMostHours, which comes to 87,840.
constexpr int kMostMonths = 120;
constexpr int kMostEnergy = 100'000;
// One week, or 604,800 seconds, for a single point of energy.
constexpr int kMostSecondsPerEnergy = 7 * 24 * 3600;
constexpr int kMostReminders = 64;
constexpr int kMostEventParts = 400;  // stages of an event, and levels of a stage

// Builds a test for a closed range: Within(1, 3) accepts 1, 2 and 3. The bounds are captured by
// copy, so the test can be stored or passed on.
constexpr auto Within(int least, int most) {
  return [=](int value) { return value >= least && value <= most; };
}
// For values where only the lower end can do harm; the upper bound is the largest int and excludes
// nothing.
constexpr auto AtLeast(int least) { return Within(least, std::numeric_limits<int>::max()); }

// An enum variable can hold a number that no enumerator has. Such a value has no declared name,
// and that is how it is told apart.
bool IsKnown(ScopedEnum auto value) { return !DeclaredEnumName(value).empty(); }
// Asks only whether the text can be parsed; the result itself is thrown away.
bool IsTimeOfDay(const std::string& text) { return DateTime::Parse(text).has_value(); }

// Tests the length and then each item. With `least` at 0 an empty list passes, since all_of is
// true for no items. std::ssize is signed, so the comparison with int does not mix signs.
template <class Item>
bool HoldsOnly(const std::vector<Item>& list, int least, int most, const auto& isSound) {
  return std::ssize(list) >= least && std::ssize(list) <= most && std::ranges::all_of(list, isSound);
}

// The value is left out: it is the backend's, and may be anything.
void Report(std::string_view key, std::string_view name, std::string_view instead = "The built-in value is used.") {
  LogManager::GetLogger<RemoteConfigs>().LogError("[RemoteConfigs] '{0}.{1}' makes no sense. {2}", key, name, instead);
}

// Gives `check(name, member, isSound)` for the members of one section.
template <class Section>
auto Checker(std::string_view key, Section& section, const Section& builtIn) {
  // Holds references to both sections and a view of the key, so the checker must not outlive the
  // MendSection call that made it.
  return [key, &section, &builtIn](std::string_view name, auto member, const auto& isSound) {
    auto& value = section.*member;
    // An unsound value that equals the built-in one is left alone without a report, as replacing
    // it would change nothing. So passing this check does not prove that a value is in range.
    // Comparing the JSON text lets one line serve numbers, strings and lists of structs. An
    // interval of 0 with a built-in 3 is reported and becomes 3; with a built-in 0 it stays 0.
    if (isSound(value) || WriteJson(value) == WriteJson(builtIn.*member)) return;
    Report(key, name);
    value = builtIn.*member;
  };
}

// Looks at the upper limit only. Whether an event has enough to play is left to CanBePlayed.
bool FitsTheScreen(const PeriodicEventStage& stage) { return stage.Count() <= kMostEventParts; }

bool AreSoundEvents(const std::vector<PeriodicEventInfo>& events) {
  // Views into the ids of `events`, which does not change during the call, so nothing is copied.
  std::set<std::string_view> ids;
  return !events.empty() && std::ranges::all_of(events, [&](const PeriodicEventInfo& event) {
    // insert gives false in `second` for an id seen before, so a duplicate fails the test. One bad
    // event makes the whole list unsound, and the caller then takes the built-in list instead of
    // removing that event. An empty list is unsound too.
    return !event.Id.empty() && ids.insert(event.Id).second && Within(1, kMostHours)(event.DurationInHours) &&
           event.CanBePlayed() && HoldsOnly(event.Stages, 1, kMostEventParts, FitsTheScreen);
  });
}

// Booster by booster, so that one bad price does not undo the others.
void MendPrices(std::string_view key, std::vector<BoosterPriceSettings>& prices,
                const std::vector<BoosterPriceSettings>& builtIn) {
  // Zero is a valid price; only negative ones go, along with entries that name an unknown booster
  // on either side.
  const auto dropped = std::erase_if(prices, [](const BoosterPriceSettings& price) {
    return !IsKnown(price.BoosterType) || !IsKnown(price.AchieveBoosterType) || price.Price < 0;
  });
  // One report covers the whole list, however many prices were dropped. An empty list counts as an
  // error only if there are built-in prices to put in its place.
  if (dropped > 0 || (prices.empty() && !builtIn.empty())) Report(key, "booster_price_settings");
  // Fills in each booster that has no price left. With A at 50 and B at -1 against built-in prices
  // of 100 and 200, B is dropped and comes back at 200, while A keeps its 50. A booster that the
  // backend merely left out of a list with other prices is added without a report. The two lists
  // must be different objects, since push_back would otherwise upset the loop over `builtIn`.
  for (const auto& price : builtIn) {
    if (std::ranges::count(prices, price.BoosterType, &BoosterPriceSettings::BoosterType) == 0) prices.push_back(price);
  }
}

}  // namespace

// Which of the levels exist is known only once the database is loaded: `LevelProvider` sees to that.
void MendSection(std::string_view key, LevelSequenceRemoteConfigData& section,
                 const LevelSequenceRemoteConfigData& builtIn) {
  // Only an empty sequence is replaced, and only if the built-in one has entries; with both empty
  // there is nothing better to offer.
  if (!section.Entries.empty() || builtIn.Entries.empty()) return;
  Report(key, "entries");
  section = builtIn;  // with the balance version that belongs to these entries
}

void MendSection(std::string_view key, BoosterRemoteConfigData& section, const BoosterRemoteConfigData& builtIn) {
  using Data = BoosterRemoteConfigData;
  // Starting amounts and opening levels may be zero, but a reward must give at least one.
  const auto check = Checker(key, section, builtIn);
  check("show_word_syllables_initial", &Data::ShowWordSyllablesInitial, AtLeast(0));
  check("show_word_syllables_reward", &Data::ShowWordSyllablesReward, AtLeast(1));
  check("show_random_syllable_initial", &Data::ShowRandomSyllableInitial, AtLeast(0));
  check("show_random_syllable_reward", &Data::ShowRandomSyllableReward, AtLeast(1));
  check("magnifier_initial", &Data::MagnifierInitial, AtLeast(0));
  check("magnifier_reward", &Data::MagnifierReward, AtLeast(1));
  check("magnifier_open_level", &Data::MagnifierOpenLevel, AtLeast(0));
  check("fireworks_cells_count", &Data::FireworksCellsCount, AtLeast(1));
  check("fireworks_initial", &Data::FireworksInitial, AtLeast(0));
  check("fireworks_reward", &Data::FireworksReward, AtLeast(1));
  check("fireworks_open_level", &Data::FireworksOpenLevel, AtLeast(0));
  // Prices bypass the checker, which would replace the whole list for a single bad entry.
  MendPrices(key, section.BoosterPriceSettings, builtIn.BoosterPriceSettings);
}

void MendSection(std::string_view key, AddClueRemoteConfigData& section, const AddClueRemoteConfigData& builtIn) {
  using Data = AddClueRemoteConfigData;
  const auto check = Checker(key, section, builtIn);
  check("_minLevel", &Data::MinLevel, AtLeast(0));
  // Both clue counts are held to what the rack can take, and at least one clue must remain.
  check("_defaultClueCount", &Data::DefaultClueCount, Within(1, WordRack::MaxClueCount));
  check("_addCluePrice", &Data::AddCluePrice, AtLeast(0));
  check("_cuttedClueCount", &Data::CuttedClueCount, Within(1, WordRack::MaxClueCount));
}

void MendSection(std::string_view key, LevelsRemoteConfigData& section, const LevelsRemoteConfigData& builtIn) {
  const auto check = Checker(key, section, builtIn);
  check("rare_levels_start_level", &LevelsRemoteConfigData::RareLevelsStartLevel, AtLeast(0));
  // The start level may be 0, but the interval must be at least 1, as an interval of 0 describes
  // no spacing between levels.
  check("rare_levels_interval", &LevelsRemoteConfigData::RareLevelsInterval, AtLeast(1));
}

void MendSection(std::string_view key, NotificationRemoteConfigData& section,
                 const NotificationRemoteConfigData& builtIn) {
  using Data = NotificationRemoteConfigData;
  const auto check = Checker(key, section, builtIn);
  check("night_time_start", &Data::NightTimeStart, IsTimeOfDay);
  check("night_time_end", &Data::NightTimeEnd, IsTimeOfDay);
  check("night_postponed_time", &Data::NightPostponedTime, IsTimeOfDay);
  check("repeat_session_hours", &Data::RepeatSessionHours, Within(1, kMostHours));
  check("last_notification_hours", &Data::LastNotificationHours, Within(1, kMostHours));
  // The limit is the same span as for the hours, given in minutes: 87,840 times 60 is 5,270,400,
  // well within an int. Zero is allowed here, unlike in the two hour settings above.
  check("offline_minutes_interval", &Data::OfflineMinutesInterval, Within(0, kMostHours * 60));
  // The list may be empty, which means no daily reminders. A single hour outside the range
  // replaces the whole list.
  check("daily_notification_hours", &Data::DailyNotificationHours,
        [](const auto& hours) { return HoldsOnly(hours, 0, kMostReminders, Within(1, kMostHours)); });
}

void MendSection(std::string_view key, LivesRemoteConfigData& section, const LivesRemoteConfigData& builtIn) {
  const auto check = Checker(key, section, builtIn);
  // Zero lives would make an attempt or a watched video worth nothing, so both start at 1.
  check("lives_per_attempt", &LivesRemoteConfigData::LivesPerAttempt, AtLeast(1));
  check("lives_per_rewarded_video", &LivesRemoteConfigData::LivesPerRewardedVideo, AtLeast(1));
}

void MendSection(std::string_view key, AdsRemoteConfigData& section, const AdsRemoteConfigData& builtIn) {
  using Data = AdsRemoteConfigData;
  const auto check = Checker(key, section, builtIn);
  check("inter_min_level", &Data::InterstitialMinLevel, AtLeast(0));
  check("inter_timeout", &Data::InterstitialInterval, AtLeast(0));  // zero: after every level
  check("banner_min_level", &Data::BannerMinLevel, AtLeast(0));
  check("gameplay_inter_minLevel", &Data::GameplayInterMinLevel, AtLeast(0));
  // Unlike `inter_timeout`, this interval has no meaning for zero and must be at least 1.
  check("gameplay_inter_interval", &Data::GameplayInterInterval, AtLeast(1));
}

void MendSection(std::string_view key, PeriodicEventsStorageRemoteConfigData& section,
                 const PeriodicEventsStorageRemoteConfigData& builtIn) {
  // The list is judged as one member, so it is either kept as it came or replaced entirely.
  Checker(key, section, builtIn)("events", &PeriodicEventsStorageRemoteConfigData::RemoteEvents, AreSoundEvents);
}

void MendSection(std::string_view key, PeriodicEventsRemoteConfigData& section,
                 const PeriodicEventsRemoteConfigData& builtIn) {
  using Data = PeriodicEventsRemoteConfigData;
  const auto check = Checker(key, section, builtIn);
  // Zero is valid for all three periods, so events may follow one another without a pause.
  check("time_before_first_event_in_hours", &Data::TimeBeforeFirstEventInHours, Within(0, kMostHours));
  check("time_between_events_in_hours", &Data::TimeBetweenEventsInHours, Within(0, kMostHours));
  check("review_period_in_hours", &Data::ReviewPeriodInHours, Within(0, kMostHours));
}

void MendSection(std::string_view key, DailyChallengesRemoteConfigData& section,
                 const DailyChallengesRemoteConfigData& builtIn) {
  const auto check = Checker(key, section, builtIn);
  // Zero is allowed, and the top is 120 months.
  check("max_reviewable_months", &DailyChallengesRemoteConfigData::MaxReviewableMonths, Within(0, kMostMonths));
}

void MendSection(std::string_view key, CurrencyRemoteConfigData& section, const CurrencyRemoteConfigData& builtIn) {
  const auto check = Checker(key, section, builtIn);
  check("initial_currency_values", &CurrencyRemoteConfigData::InitialCurrencyValues, [](const auto& amounts) {
    // An empty list is refused, as is one with an unknown currency or a negative amount. An amount
    // of zero is fine.
    return !amounts.empty() && std::ranges::all_of(amounts, [](const InitialCurrencyData& initial) {
      return IsKnown(initial.CurrencyType) && initial.Amount >= 0;
    });
  });
}

void MendSection(std::string_view key, RateUsRemoteConfigData& section, const RateUsRemoteConfigData& builtIn) {
  const auto check = Checker(key, section, builtIn);
  // An empty list passes, because all_of is true for no items, so the backend can clear the
  // levels. One negative index brings back the whole built-in list.
  check("level_indexes", &RateUsRemoteConfigData::LevelIndexes,
        [](const auto& indexes) { return std::ranges::all_of(indexes, AtLeast(0)); });
}

void MendSection(std::string_view key, EnergyRemoteConfigData& section, const EnergyRemoteConfigData& builtIn) {
  using Data = EnergyRemoteConfigData;
  const auto check = Checker(key, section, builtIn);
  // Has to come before the submit price, whose upper limit is the bar size as mended here.
  check("_maxEnergy", &Data::MaxEnergy, Within(1, kMostEnergy));
  // A word that costs more than a full bar could never be submitted.
  check("_submitPrice", &Data::SubmitPrice, Within(0, section.MaxEnergy));
  check("_restoreTimeInSeconds", &Data::RestoreInSeconds, Within(1, kMostSecondsPerEnergy));
  check("_restoreByAds", &Data::RestoreByAds, Within(1, kMostEnergy));
  check("_byAdsRestoreTries", &Data::RestoreByAdsTries, AtLeast(0));
  check("_fullRestoreCost", &Data::FullRestoreConst, AtLeast(0));
  // A bar that holds nothing, or never fills again, would leave every level unwinnable: then there is none.
  const bool canRun = Within(1, kMostEnergy)(section.MaxEnergy) &&
                      Within(1, kMostSecondsPerEnergy)(section.RestoreInSeconds) &&
                      Within(0, section.MaxEnergy)(section.SubmitPrice);
  // Mending alone cannot promise a workable set, because a built-in price may not fit a remote
  // bar. With a remote bar of 3 and price of 4 against a built-in price of 5, the price becomes 5,
  // still more than 3, and the system is switched off. The ranges are tested again because the
  // checker lets a value through if it equals the built-in one. A section that is already disabled
  // is left alone and not reported.
  if (section.IsEnabled && !canRun) {
    Report(key, "_isEnabled", "The energy system is switched off.");
    section.IsEnabled = false;
  }
}

}  // namespace mornetta
