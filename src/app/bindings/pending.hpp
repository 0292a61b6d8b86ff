#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/storage/persistent_data_facade.hpp"
#include "gameplay/ports/features.hpp"
#include "gameplay/ports/meta_features.hpp"
#include "services/analytics/analytics.hpp"

// Do-nothing classes, bound in place of features that the game does not have yet.

namespace mornetta {

class NoDailyChallengesProgress final : public IDailyChallengesProgress {
 public:
  int LevelIndex() const override { return 0; }
};

// `nullopt` says that there is no count, which a caller can tell apart from an event with 0
// completed levels.
class NoPeriodicEventsProgress final : public IPeriodicEventsProgress {
 public:
  std::optional<int> CurrentEventCompletedLevels() const override { return std::nullopt; }
};

class NoPeriodicEventFigures final : public IPeriodicEventFigures {
 public:
  int CompletedLevelsCount() const override { return 0; }
  std::optional<Postcard> PostcardOf(int) const override { return std::nullopt; }
};

class NoEventTitle final : public ICurrentEventTitle {
 public:
  std::string GetCurrentEventTitle() const override { return {}; }
};

// `RelinkLevel` returns null for every date, in line with `FeatureEnabled` being false.
class NoDailyChallenges final : public IDailyChallenges {
 public:
  bool FeatureEnabled() const override { return false; }
  std::shared_ptr<LoadedLevelInfo> RelinkLevel(DateTime) override { return nullptr; }
};

// `SetFirstLaunchDate` stores nothing, and `IsFirstLaunch` is false before and after it.
class NoPeriodicEvents final : public IPeriodicEvents {
 public:
  bool IsFirstLaunch() const override { return false; }
  void SetFirstLaunchDate() override {}
  std::shared_ptr<PeriodicEvent> CurrentEvent() const override { return nullptr; }
  std::string GetLevelIdByIndex(int) const override { return {}; }
};

}  // namespace mornetta
