/*
 * Keeps the state of one event run: when it started and ended, and which levels are won. Stage
 * progress is not stored but worked out from the list of won level ids and the event's own
 * definition, so replacing either one changes it. Times are kept as text and parsed on reading.
 */
#include "meta/periodic_events/periodic_event.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "meta/periodic_events/date_time_utils.hpp"

namespace mornetta {

PeriodicEvent::PeriodicEvent(PeriodicEventInfo info, DateTime activationDateTime)
    : _activationTime(activationDateTime.ToString()), _info(std::move(info)) {}

std::optional<int> PeriodicEvent::TryGetStageIndexByLevelId(std::string_view levelId) const {
  for (int index = 0; index < _info.StageCount(); ++index) {
    if (GetStageAt(index).ContainsLevelId(levelId)) return index;
  }
  return std::nullopt;
}

DateTime PeriodicEvent::ActivationDateTime() const { return DateTimeUtils::ReadStored(_activationTime); }

DateTime PeriodicEvent::ExpirationDateTime() const { return ActivationDateTime().AddHours(_info.DurationInHours); }

// The moment of expiry itself still counts as ongoing. With a length of 48 hours and an activation
// on the 10th, a clock set back to the 5th moves the activation to the 5th and the expiry to the
// 7th.
bool PeriodicEvent::IsOngoingAt(DateTime now) const {
  if (ActivationDateTime() > now) _activationTime = now.ToString();
  return !IsFinished() && ExpirationDateTime() >= now;
}

DateTime PeriodicEvent::FinishDateTime() const { return DateTimeUtils::ReadStored(_finishTime); }

bool PeriodicEvent::IsLevelCompleted(std::string_view levelId) const {
  return std::ranges::find(_completedLevels, levelId) != _completedLevels.end();
}

void PeriodicEvent::RegisterLevelAsCompleted(const std::string& levelId) {
  // This comes before the duplicate check, so an id that is no longer in the definition is ignored
  // even if it was won.
  if (!_info.ContainsLevelId(levelId)) return;
  if (IsLevelCompleted(levelId)) {
    throw InvalidOperationException(
        fmt::format("Periodic event '{}' already contains completed level '{}'", _info.Id, levelId));
  }
  _completedLevels.push_back(levelId);
}

std::optional<std::string> PeriodicEvent::TryGetFirstIncompleteLevelId() const {
  // Every stage before that level's is completed, so its own is unlocked.
  for (const auto& levelId : _info.LevelIds()) {
    if (!IsLevelCompleted(levelId)) return levelId;
  }
  return std::nullopt;
}

bool PeriodicEvent::IsStageCompleted(const PeriodicEventStage& stage) const {
  // A stage without levels counts as completed, as 0 equals 0.
  return GetStageCompletedLevelsCount(stage) == stage.Count();
}

int PeriodicEvent::GetStageCompletedLevelsCount(const PeriodicEventStage& stage) const {
  return static_cast<int>(
      std::ranges::count_if(stage.Levels, [this](const auto& level) { return IsLevelCompleted(level.Id); }));
}

int PeriodicEvent::GetCompletedStageCount() const {
  return static_cast<int>(
      std::ranges::count_if(_info.Stages, [this](const auto& stage) { return IsStageCompleted(stage); }));
}

// The keys are the names in the JSON, so changing one cuts off data already saved under it.
void PeriodicEvent::Describe(Fields& fields) {
  fields("activation_time", _activationTime);
  fields("finish_time", _finishTime);
  fields("notified_about_failure", _isNotifiedAboutFailure);
  fields("new_event_screen_shown", _isNewEventScreenShown);
  fields("completed_event_banner_fade", _isCompletedEventBannerFade);
  fields("completed_levels", _completedLevels);
  fields("event_info", _info);
}

}  // namespace mornetta
