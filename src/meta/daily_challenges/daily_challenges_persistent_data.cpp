/*
 * Records which level each date was given and which dates are won, and keeps that record in a
 * file. Dates are stored as invariant short date strings, so two times on one day share a key.
 * Linking a level adds to the map and moves the sequence position forward; winning adds to the
 * list of completed dates and stashes the date in memory for the calendar's animation. Both
 * collections can be absent, which reads the same as empty.
 */
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/math.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "foundation/util/value_extensions.hpp"

namespace mornetta {

using DateTimeExtensions::FromInvariantShortDateString;
using DateTimeExtensions::ToInvariantShortDateString;

LevelAlreadyLinkedException::LevelAlreadyLinkedException(DateTime date, const std::string& levelId)
    : Exception(fmt::format("Level '{}' is already linked to date '{}'", levelId, ToInvariantShortDateString(date))) {}

bool DailyChallengesPersistentData::AcceptsSaved(const std::string& text) {
  // The trial read goes into a throwaway record, so the live progress is not changed by it.
  DailyChallengesPersistentData scratch{UnsavedPathService()};
  return TextPersistenceHandler::AcceptsInto(scratch, text);
}

DailyChallengesPersistentData::DailyChallengesPersistentData(const BasePathService& pathService)
    : _persistenceHandler(pathService.GetDailyChallengesDataPath()) {
  // Loading waits for the constructor's body, when the members it fills already hold their
  // defaults.
  _persistenceHandler.TryLoadInto(*this);
  // There is no level before the first, and no new date could be played.
  if (_levelIndex < 0) {
    // The exchange puts 0 in the field and hands the old value to the message: a saved -3 is
    // logged as -3, and play starts at 0.
    Console::LogError(fmt::format("Field 'level_index': {} is no level index. (in file '{}')",
                                  std::exchange(_levelIndex, 0), _persistenceHandler.FilePath().string()));
  }
}

void DailyChallengesPersistentData::SetIntroductionScreenShown(bool shown) {
  _isIntroductionScreenShown = shown;
  Save();
}

void DailyChallengesPersistentData::SetIntroductionBannerScreenShown(bool shown) {
  _isIntroductionBannerScreenShown = shown;
  Save();
}

std::optional<DailyChallengesPersistentData::Link> DailyChallengesPersistentData::TryGetLinkedLevelId(DateTime date) {
  auto& links = Links();
  const auto found = links.find(ToInvariantShortDateString(date));
  if (found == links.end()) return std::nullopt;
  // Entries keep the order in which they were linked, so the third date linked gives 2, wherever
  // it falls in the calendar.
  return Link{found->second, static_cast<int>(found - links.begin())};
}

std::optional<std::string> DailyChallengesPersistentData::LastLinkedLevelId() const {
  if (!_levelIdByDate || _levelIdByDate->empty()) return std::nullopt;
  return std::prev(_levelIdByDate->end())->second;
}

void DailyChallengesPersistentData::LinkLevelToDate(DateTime date, const std::string& levelId) {
  // An existing link is left alone, and the throw comes before the position moves or anything is
  // saved.
  if (!Links().try_emplace(ToInvariantShortDateString(date), levelId).second) {
    throw LevelAlreadyLinkedException(date, levelId);
  }
  // At the largest int the position stays there instead of overflowing.
  _levelIndex = SaturatingAdd(_levelIndex, 1);
  Save();
}

void DailyChallengesPersistentData::RemoveCurrentProgress() {
  // The sequence position is not touched, so the next link goes on from where the last one
  // stopped.
  if (_levelIdByDate) _levelIdByDate->clear();
  Save();
}

std::vector<DateTime> DailyChallengesPersistentData::CompletedDates() const {
  std::vector<DateTime> dates;
  if (!_completedDates) return dates;
  for (const auto& key : *_completedDates) {
    // One damaged entry must not cost the others.
    RunGuarded([&] { dates.push_back(FromInvariantShortDateString(key)); });
  }
  return dates;
}

bool DailyChallengesPersistentData::IsDateCompleted(DateTime date) const {
  return _completedDates &&
         std::ranges::find(*_completedDates, ToInvariantShortDateString(date)) != _completedDates->end();
}

bool DailyChallengesPersistentData::MonthIsCompleted(DateTime date) const {
  // The length comes from the year too, so February needs 29 days in a leap year. The first gap
  // ends the search.
  for (int day = 1; day <= DateTime::DaysInMonth(date.Year(), date.Month()); ++day) {
    if (!IsDateCompleted({date.Year(), date.Month(), day})) return false;
  }
  return true;
}

bool DailyChallengesPersistentData::RegisterDateAsCompleted(DateTime date) {
  // Set before the check for a repeat, so winning a completed date again stashes it as well. The
  // repeat then returns false, which keeps a full month from being reported twice.
  _stashedDateForAnimation = date.Date();
  if (IsDateCompleted(date)) return false;
  if (!_completedDates) _completedDates.emplace();
  _completedDates->push_back(ToInvariantShortDateString(date));
  Save();
  return MonthIsCompleted(date);
}

std::optional<DateTime> DailyChallengesPersistentData::PopStashedDateForAnimation() {
  const auto date = std::exchange(_stashedDateForAnimation, std::nullopt);
  if (date) Save();
  return date;
}

void DailyChallengesPersistentData::Reset() {
  ResetFields(*this);
  // Describe does not list the stash, so it is cleared separately.
  _stashedDateForAnimation.reset();
  Save();
}

void DailyChallengesPersistentData::Describe(Fields& fields) {
  fields("introduction_screen_shown", _isIntroductionScreenShown);
  fields("introduction_banner_screen_shown", _isIntroductionBannerScreenShown);
  fields("level_index", _levelIndex);
  fields("level_map", _levelIdByDate);
  fields("completed_dates", _completedDates);
}

void DailyChallengesPersistentData::Save() { _persistenceHandler.Save(*this); }

}  // namespace mornetta
