#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/locale/date_time.hpp"
#include "foundation/util/game_enums.hpp"
#include "gameplay/levels/level_info.hpp"

namespace mornetta {

class LevelProgress;
// Its values are the analytics' own, which a level need not see.
namespace AnalyticsLiteral {
enum class StartLevelPlacement;
}  // namespace AnalyticsLiteral

// One play of a level, as it is handed from the screen that starts it to the gameplay state.
class LoadedLevelInfo {
 public:
  using Level = mornetta::LevelInfo;
  using Progress = std::shared_ptr<mornetta::LevelProgress>;

  static std::shared_ptr<LoadedLevelInfo> Tutorial(Level levelInfo, Progress levelProgress);
  // The tutorial looked at again. It has no record, and costs and earns nothing.
  static std::shared_ptr<LoadedLevelInfo> TutorialReplay(Level levelInfo);
  static std::shared_ptr<LoadedLevelInfo> StandardLevel(int levelIndex, Level levelInfo, Progress levelProgress,
                                                        bool isHardLevel);
  static std::shared_ptr<LoadedLevelInfo> RareLevel(int levelIndex, Level levelInfo, Progress levelProgress);
  static std::shared_ptr<LoadedLevelInfo> PeriodicEventLevel(int levelIndex, Level levelInfo, Progress levelProgress,
                                                             std::string eventTitle);
  static std::shared_ptr<LoadedLevelInfo> DailyChallenge(int levelIndex, Level levelInfo, Progress levelProgress,
                                                         DateTime date);

  const Level& LevelInfo() const { return _levelInfo; }
  const std::string& Id() const { return _levelInfo.Id(); }
  // In its sequence, event or calendar.
  int LevelIndex() const { return _levelIndex; }
  mornetta::LevelType LevelType() const { return _levelType; }
  bool IsRare() const { return _levelType == mornetta::LevelType::Rare; }
  bool IsTutorial() const { return _isTutorial; }
  bool IsReplay() const { return _isReplay; }
  bool IsHard() const { return _isHard; }
  const std::string& EventTitle() const { return _eventTitle; }
  DateTime Date() const { return _date; }

  // Null when there is no record.
  const Progress& LevelProgress() const { return _levelProgress; }
  // With `validate`, also null when the level cannot be continued from the record.
  Progress TryGetLevelProgress(bool validate) const;
  void SetProgress(Progress levelProgress) { _levelProgress = std::move(levelProgress); }

  // Where the level was started.
  AnalyticsLiteral::StartLevelPlacement Placement() const { return _placement; }
  void SetPlacement(AnalyticsLiteral::StartLevelPlacement placement) { _placement = placement; }

 private:
  static std::shared_ptr<LoadedLevelInfo> Create(mornetta::LevelType levelType, int levelIndex, Level levelInfo,
                                                 Progress levelProgress);

  Level _levelInfo;
  Progress _levelProgress;
  int _levelIndex = 0;
  mornetta::LevelType _levelType{};
  bool _isTutorial = false;
  bool _isReplay = false;
  bool _isHard = false;
  std::string _eventTitle;
  DateTime _date;
  AnalyticsLiteral::StartLevelPlacement _placement{};
};

}  // namespace mornetta
