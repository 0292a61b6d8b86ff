/*
 * Keeps the saved record of periodic events and the rules for changing it. The constructor loads
 * the file and drops fields that could not be used; after that, most setters change a field and
 * write the whole record at once. A won level runs through the current event, the finished stage
 * counts, the reward stash and, after the last stage, the finish date, all before a single save.
 * Private helpers create the optional collections on first use and leave saving to their callers.
 */
#include "meta/periodic_events/periodic_events_persistent_data.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/math.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "meta/periodic_events/date_time_utils.hpp"
#include "meta/periodic_events/periodic_events_config.hpp"

namespace mornetta {

// Reads the text into a throwaway record, so the player's own record is not touched by the check.
bool PeriodicEventsPersistentData::AcceptsSaved(const std::string& text) {
  const RealDateTimeProvider dateTimeProvider;
  const PeriodicEventsConfig config;
  PeriodicEventsPersistentData scratch(dateTimeProvider, config, UnsavedPathService());
  return TextPersistenceHandler::AcceptsInto(scratch, text);
}

PeriodicEventsPersistentData::PeriodicEventsPersistentData(const IDateTimeProvider& dateTimeProvider,
                                                           const PeriodicEventsConfig& config,
                                                           const BasePathService& pathService)
    : _dateTimeProvider(dateTimeProvider),
      _config(config),
      _persistenceHandler(pathService.GetPeriodicEventDataPath()) {
  _persistenceHandler.TryLoadInto(*this);
  // Either would fail every time that the menu shows it.
  const auto report = [this](std::string_view field) {
    Console::LogError(fmt::format("Field '{}' makes no sense, and is dropped. (in file '{}')", field,
                                  _persistenceHandler.FilePath().string()));
  };
  if (_currentEvent && !_currentEvent->Info().CanBePlayed()) {
    report("current_event");
    _currentEvent.reset();
  }
  // value_or returns a copy, and the loop walks that copy. Erasing from the real stash therefore
  // does not disturb the iteration: with stages 0, 1 and 2 stashed and 1 unpayable, 0 and 2
  // remain.
  for (const auto& [stageIndex, reward] : _stashedRewards.value_or(OrderedMap<int, StageReward>())) {
    if (reward.CanBePaid()) continue;
    report(fmt::format("stashed_rewards.{}", stageIndex));
    _stashedRewards->erase(stageIndex);
  }
  // It would stop every later event. The current event, when it has ended, knows when that was.
  if (_lastEventFinish && !DateTime::Parse(*_lastEventFinish)) {
    report("last_event_finish");
    _lastEventFinish.reset();
    // Comes after the check of the current event, so an event that was just dropped is not asked
    // for its date.
    if (_currentEvent && _currentEvent->IsFinished()) SetLastEventFinishDateTime(_currentEvent->FinishDateTime());
    Save();
  }
}

DateTime PeriodicEventsPersistentData::FirstLaunchDateTime() const { return DateTimeUtils::ReadStored(_firstLaunch); }

void PeriodicEventsPersistentData::SetFirstLaunchToNow() {
  _firstLaunch = _dateTimeProvider.Now().ToString();
  Save();
}

TimeSpan PeriodicEventsPersistentData::TimeSinceFirstLaunch() const {
  return _dateTimeProvider.Now() - FirstLaunchDateTime();
}

void PeriodicEventsPersistentData::SetIntroductionScreenShown(bool shown) {
  _isIntroductionScreenShown = shown;
  Save();
}

std::optional<int> PeriodicEventsPersistentData::CurrentEventCompletedLevels() const {
  if (!_currentEvent) return std::nullopt;
  return _currentEvent->CompletedLevelsCount();
}

bool PeriodicEventsPersistentData::HasOngoingEvent() const {
  return _currentEvent && _currentEvent->IsOngoingAt(_dateTimeProvider.Now());
}

// The last moment still counts. With a review period of 24 hours, an event finished on Monday at
// 10:00 can be reviewed up to and including Tuesday at 10:00.
bool PeriodicEventsPersistentData::HasReviewableEvent() const {
  return _currentEvent && _currentEvent->IsFinished() &&
         _currentEvent->FinishDateTime() + _config.ReviewPeriodInHours() >= _dateTimeProvider.Now();
}

// Puts a new object in place of the old event. Whoever still holds the old shared pointer keeps
// the old event and sees none of the new one's changes.
void PeriodicEventsPersistentData::ActivateEvent(const PeriodicEventInfo& info) {
  _currentEvent = std::make_shared<PeriodicEvent>(info, _dateTimeProvider.Now());
  Console::Log(fmt::format("Activated event {} with expiration date {}", _currentEvent->Info().Title,
                           _currentEvent->ExpirationDateTime()));
  Save();
}

// The level must belong to the current event and not be completed yet. Say stage 1 has two levels
// and one is won: winning the other completes the stage, raises the event's finished stage count
// by one and stashes the reward of stage 1. If no other stage is open, the event finishes in the
// same call.
void PeriodicEventsPersistentData::RegisterLevelAsCompleted(const std::string& levelId) {
  auto& event = Current();
  const auto stageIndex = event.TryGetStageIndexByLevelId(levelId);
  if (!stageIndex) throw ArgumentException("No stage found for level " + levelId, "levelId");
  // Has to precede the checks below, which ask the event whether this win completed the stage or
  // the whole event.
  event.RegisterLevelAsCompleted(levelId);

  if (event.IsStageCompleted(*stageIndex)) {
    int& count = FinishedStageCountOf(event);
    // Stays at the largest int instead of overflowing.
    count = SaturatingAdd(count, 1);
    AddToStash(*stageIndex);
  }
  if (event.AllStagesCompleted()) {
    // Read once, so that the event and the record hold the same finish time.
    const DateTime now = _dateTimeProvider.Now();
    event.Finish(now);
    SetLastEventFinishDateTime(now);
    AddToFinishedEvents(event);
  }
  // One write, so that no file ever holds a completed event that is still running.
  Save();
}

void PeriodicEventsPersistentData::SetCurrentEventInfo(PeriodicEventInfo info) {
  Current().SetEventInfo(std::move(info));
  Save();
}

void PeriodicEventsPersistentData::SetNotifiedAboutFailure() {
  Current().SetNotifiedAboutFailure();
  Save();
}

void PeriodicEventsPersistentData::SetNewEventShown() {
  Current().SetNewEventShown();
  Save();
}

void PeriodicEventsPersistentData::SetCompletedEventBannerFade() {
  Current().SetCompletedEventBannerFade();
  Save();
}

void PeriodicEventsPersistentData::StashStageReward(int stageIndex) {
  AddToStash(stageIndex);
  Save();
}

std::optional<StashedReward> PeriodicEventsPersistentData::TryPullStashedReward(
    const std::function<void(const StageReward&)>& pay) {
  if (!HasStashedReward()) return std::nullopt;
  // The reward and its leaving the stash are saved whole, or neither is made, and it is paid at another time.
  UnitOfWork unit;
  // A copy, because erasing the entry would leave a reference dangling, and the caller still needs
  // the reward.
  StashedReward oldest{_stashedRewards->begin()->first, _stashedRewards->begin()->second};
  pay(oldest.Reward);
  _stashedRewards->erase(oldest.StageIndex);
  Save();
  // The caller gets the same empty result as for an empty stash, so it must not show a reward as
  // paid.
  if (!unit.Commit()) return std::nullopt;
  return oldest;
}

DateTime PeriodicEventsPersistentData::LastEventFinishDateTime() const {
  return DateTimeUtils::ReadStored(_lastEventFinish);
}

// A missing date and an unreadable one give the same empty result.
std::optional<TimeSpan> PeriodicEventsPersistentData::TimeSinceLastFinishedEvent() const {
  const auto finish = _lastEventFinish ? DateTime::Parse(*_lastEventFinish) : std::nullopt;
  if (!finish) return std::nullopt;
  return _dateTimeProvider.Now() - *finish;
}

bool PeriodicEventsPersistentData::EventIsNeverActivated(const std::string& eventId) const {
  return _finishedStages && !_finishedStages->contains(eventId);
}

// At least as many finished stages as the given definition has: for three stages, a count of 3
// passes and 2 does not.
bool PeriodicEventsPersistentData::EventWasComplete(const PeriodicEventInfo& info) const {
  return _finishedStages && _finishedStages->contains(info.Id) && _finishedStages->at(info.Id) >= info.StageCount();
}

// Here -1 speaks of the whole record, not of this event. Once there are counts, the id must be
// among them.
int PeriodicEventsPersistentData::GetFinishedStageCount(const std::string& eventId) const {
  return _finishedStages ? _finishedStages->at(eventId) : -1;
}

// Overwrites the count with the event's own, where RegisterLevelAsCompleted adds to it. An event
// without a completed stage gets an entry too, so EventIsNeverActivated turns false for it.
void PeriodicEventsPersistentData::SetCompletedStageCountByEventId(const PeriodicEvent& event) {
  FinishedStageCountOf(event) = event.GetCompletedStageCount();
}

// The one setter of the last finished id; an event that ends by completion goes only into the
// finished list.
void PeriodicEventsPersistentData::SetEventAsFinished(const PeriodicEvent& event) {
  _lastFinishedEventId = event.Info().Id;
  AddToFinishedEvents(event);
}

void PeriodicEventsPersistentData::Save() { _persistenceHandler.Save(*this); }

void PeriodicEventsPersistentData::Reset() {
  ResetFields(*this);
  Save();
}

// The names are the keys of the saved file. A renamed key would no longer match files that players
// already have.
void PeriodicEventsPersistentData::Describe(Fields& fields) {
  fields("first_launch", _firstLaunch);
  fields("introduction_screen_shown", _isIntroductionScreenShown);
  fields("last_event_id", _lastFinishedEventId);
  fields("last_event_finish", _lastEventFinish);
  fields("finished_events", _finishedEvents);
  fields("stashed_rewards", _stashedRewards);
  fields("finished_stages", _finishedStages);
  fields("current_event", _currentEvent);
}

PeriodicEvent& PeriodicEventsPersistentData::Current() const {
  if (!_currentEvent) throw InvalidOperationException("There is no current periodic event.");
  return *_currentEvent;
}

// An event without a count gets a new entry, which starts at 0. The reference points into the map,
// so use it before anything else is added or erased.
int& PeriodicEventsPersistentData::FinishedStageCountOf(const PeriodicEvent& event) {
  if (!_finishedStages) _finishedStages.emplace();
  return (*_finishedStages)[event.Info().Id];
}

void PeriodicEventsPersistentData::AddToFinishedEvents(const PeriodicEvent& event) {
  auto& finished = _finishedEvents ? *_finishedEvents : _finishedEvents.emplace();
  // An event can get here twice, for instance when it is played again in a later round, but is
  // listed once.
  if (std::ranges::find(finished, event.Info().Id) == finished.end()) finished.push_back(event.Info().Id);
}

// A stage that is already in the stash keeps its entry. The reward takes the stage's artwork
// along, so it can be shown without looking up the stage again.
void PeriodicEventsPersistentData::AddToStash(int stageIndex) {
  const auto& stage = Current().GetStageAt(stageIndex);
  if (!_stashedRewards) _stashedRewards.emplace();
  _stashedRewards->try_emplace(stageIndex, stage.Reward.WithArtworkLiteral(stage.ArtworkLiteral));
}

}  // namespace mornetta
