#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "foundation/storage/persistent_data_facade.hpp"
#include "meta/periodic_events/periodic_event.hpp"

namespace mornetta {

class BasePathService;
class IDateTimeProvider;
class PeriodicEventsConfig;

struct StashedReward {
  int StageIndex = 0;
  StageReward Reward;
};

// The player's history of events, and the one that was activated last. Changes are saved at once, unless noted.
class PeriodicEventsPersistentData final : public IPeriodicEventsProgress {
 public:
  PeriodicEventsPersistentData(const IDateTimeProvider& dateTimeProvider, const PeriodicEventsConfig& config,
                               const BasePathService& pathService);
  // Whether the text would be read whole as this record's saved file.
  static bool AcceptsSaved(const std::string& text);

  DateTime FirstLaunchDateTime() const;
  bool IsFirstLaunch() const { return FirstLaunchDateTime() == DateTime::MinValue(); }
  void SetFirstLaunchToNow();
  TimeSpan TimeSinceFirstLaunch() const;

  bool IsIntroductionScreenShown() const { return _isIntroductionScreenShown; }
  void SetIntroductionScreenShown(bool shown);

  // Null before the first activation. It stays when it has ended, until the next one.
  const std::shared_ptr<PeriodicEvent>& CurrentEvent() const { return _currentEvent; }
  std::optional<int> CurrentEventCompletedLevels() const override;
  bool HasOngoingEvent() const;
  bool HasReviewableEvent() const;
  void ActivateEvent(const PeriodicEventInfo& info);

  // These need a current event.
  PeriodicEvent& Current() const;
  void RegisterLevelAsCompleted(const std::string& levelId);
  void SetCurrentEventInfo(PeriodicEventInfo info);
  bool IsNewEventScreenShown() const { return Current().IsNewEventScreenShown(); }
  void SetNotifiedAboutFailure();
  void SetNewEventShown();
  void SetCompletedEventBannerFade();
  void StashStageReward(int stageIndex);

  bool HasStashedReward() const { return _stashedRewards && !_stashedRewards->empty(); }
  // The oldest reward leaves the stash only when `pay` has returned, so neither a failure nor a crash can lose it.
  std::optional<StashedReward> TryPullStashedReward(const std::function<void(const StageReward&)>& pay);

  bool HasFinishedEvents() const { return _finishedEvents && !_finishedEvents->empty(); }
  // Of the last event that expired; completing one leaves it.
  const std::optional<std::string>& LastFinishedEventId() const { return _lastFinishedEventId; }
  DateTime LastEventFinishDateTime() const;
  // Empty when the record does not say.
  std::optional<TimeSpan> TimeSinceLastFinishedEvent() const;
  // False for every event until some stage is completed or some event has ended.
  bool EventIsNeverActivated(const std::string& eventId) const;
  bool EventWasComplete(const PeriodicEventInfo& info) const;
  // -1 while there are no counts at all.
  int GetFinishedStageCount(const std::string& eventId) const;

  // These three do not save.
  void SetCompletedStageCountByEventId(const PeriodicEvent& event);
  void SetEventAsFinished(const PeriodicEvent& event);
  void SetLastEventFinishDateTime(DateTime dateTime) { _lastEventFinish = dateTime.ToString(); }

  void Save();
  void Reset();
  void Describe(Fields& fields);

 private:
  int& FinishedStageCountOf(const PeriodicEvent& event);
  void AddToFinishedEvents(const PeriodicEvent& event);
  void AddToStash(int stageIndex);

  const IDateTimeProvider& _dateTimeProvider;
  const PeriodicEventsConfig& _config;
  FilePersistenceHandler _persistenceHandler;

  std::optional<std::string> _firstLaunch;
  bool _isIntroductionScreenShown = false;
  std::optional<std::string> _lastFinishedEventId;
  std::optional<std::string> _lastEventFinish;
  std::optional<std::vector<std::string>> _finishedEvents;
  std::optional<OrderedMap<int, StageReward>> _stashedRewards;
  std::optional<OrderedMap<std::string, int>> _finishedStages;
  std::shared_ptr<PeriodicEvent> _currentEvent;
};

}  // namespace mornetta
