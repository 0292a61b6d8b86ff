#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/locale/date_time.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "foundation/storage/persistent_data_facade.hpp"

namespace mornetta {

class BasePathService;

class LevelAlreadyLinkedException : public Exception {
 public:
  LevelAlreadyLinkedException(DateTime date, const std::string& levelId);
};

class RewardAlreadyStashedException : public Exception {
 public:
  explicit RewardAlreadyStashedException(const std::string& key)
      : Exception("Reward for '" + key + "' is already stashed.") {}
};

// Which level each date was given, and which dates are completed. The time of day never counts.
class DailyChallengesPersistentData final : public IDailyChallengesProgress {
 public:
  struct Link {
    std::string LevelId;
    int LevelIndex = 0;  // among the links, in the order made
  };

  explicit DailyChallengesPersistentData(const BasePathService& pathService);
  // Whether the text would be read whole as this record's saved file.
  static bool AcceptsSaved(const std::string& text);

  bool IsIntroductionScreenShown() const { return _isIntroductionScreenShown; }
  bool IsIntroductionBannerScreenShown() const { return _isIntroductionBannerScreenShown; }
  void SetIntroductionScreenShown(bool shown);
  void SetIntroductionBannerScreenShown(bool shown);

  // The position in the daily sequence that the next link takes.
  int LevelIndex() const override { return _levelIndex; }
  std::optional<Link> TryGetLinkedLevelId(DateTime date);
  std::optional<std::string> LastLinkedLevelId() const;
  void LinkLevelToDate(DateTime date, const std::string& levelId);
  // Forgets the links, for a change of language. What is completed stays so.
  void RemoveCurrentProgress();

  // In the order completed.
  std::vector<DateTime> CompletedDates() const;
  bool IsDateCompleted(DateTime date) const;
  bool MonthIsCompleted(DateTime date) const;
  // True when this was the last day that its month lacked.
  bool RegisterDateAsCompleted(DateTime date);

  // The date won last, until the calendar has celebrated it. It is not saved.
  std::optional<DateTime> PeekStashedDateForAnimation() const { return _stashedDateForAnimation; }
  std::optional<DateTime> PopStashedDateForAnimation();

  void Reset();
  void Describe(Fields& fields);

 private:
  OrderedMap<std::string, std::string>& Links() { return _levelIdByDate ? *_levelIdByDate : _levelIdByDate.emplace(); }
  void Save();

  FilePersistenceHandler _persistenceHandler;
  bool _isIntroductionScreenShown = false;
  bool _isIntroductionBannerScreenShown = false;
  int _levelIndex = 0;
  std::optional<OrderedMap<std::string, std::string>> _levelIdByDate;
  std::optional<std::vector<std::string>> _completedDates;
  std::optional<DateTime> _stashedDateForAnimation;
};

}  // namespace mornetta
