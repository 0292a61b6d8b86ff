#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/locale/date_time.hpp"
#include "meta/periodic_events/periodic_event_info.hpp"

namespace mornetta {

// One run of an event, with a copy of the definition as its own. Saving is up to the record that holds it.
class PeriodicEvent {
 public:
  // For reading into.
  PeriodicEvent() = default;
  PeriodicEvent(PeriodicEventInfo info, DateTime activationDateTime);

  const PeriodicEventInfo& Info() const { return _info; }
  void SetEventInfo(PeriodicEventInfo info) { _info = std::move(info); }
  const PeriodicEventStage& GetStageAt(int index) const { return _info.GetStageAt(index); }
  std::optional<int> TryGetStageIndexByLevelId(std::string_view levelId) const;

  DateTime ActivationDateTime() const;
  DateTime ExpirationDateTime() const;
  // The minimum date while the event is not finished.
  DateTime FinishDateTime() const;
  bool IsFinished() const { return _finishTime.has_value(); }
  // Whether it was ended with stages left to play.
  bool IsExpired() const { return IsFinished() && !AllStagesCompleted(); }
  // An activation later than `now`, as a clock set back leaves it, is taken as now from here on, so that what is left
  // of the event is never more than its length.
  bool IsOngoingAt(DateTime now) const;
  void Finish(DateTime dateTime) { _finishTime = dateTime.ToString(); }

  // In the order won.
  const std::vector<std::string>& CompletedLevels() const { return _completedLevels; }
  int CompletedLevelsCount() const { return static_cast<int>(_completedLevels.size()); }
  bool IsLevelCompleted(std::string_view levelId) const;
  // A level of no stage is ignored; one that is completed already is an `InvalidOperationException`.
  void RegisterLevelAsCompleted(const std::string& levelId);
  void SetCompletedLevels(std::vector<std::string> levelIds) { _completedLevels = std::move(levelIds); }
  std::optional<std::string> TryGetFirstIncompleteLevelId() const;

  bool IsStageUnlocked(int stageIndex) const { return stageIndex == 0 || IsStageCompleted(stageIndex - 1); }
  bool IsStageCompleted(int stageIndex) const { return IsStageCompleted(GetStageAt(stageIndex)); }
  bool IsStageCompleted(const PeriodicEventStage& stage) const;
  int GetStageCompletedLevelsCount(const PeriodicEventStage& stage) const;
  int GetCompletedStageCount() const;
  bool AllStagesCompleted() const { return GetCompletedStageCount() == _info.StageCount(); }

  // What the player has been shown.
  bool IsNotifiedAboutFailure() const { return _isNotifiedAboutFailure; }
  bool IsNewEventScreenShown() const { return _isNewEventScreenShown; }
  bool IsCompletedEventBannerFade() const { return _isCompletedEventBannerFade; }
  void SetNotifiedAboutFailure() { _isNotifiedAboutFailure = true; }
  void SetNewEventShown() { _isNewEventScreenShown = true; }
  void SetCompletedEventBannerFade() { _isCompletedEventBannerFade = true; }

  void Describe(Fields& fields);

 private:
  mutable std::optional<std::string> _activationTime;
  std::optional<std::string> _finishTime;
  bool _isNotifiedAboutFailure = false;
  bool _isNewEventScreenShown = false;
  bool _isCompletedEventBannerFade = false;
  std::vector<std::string> _completedLevels;
  PeriodicEventInfo _info;
};

}  // namespace mornetta
