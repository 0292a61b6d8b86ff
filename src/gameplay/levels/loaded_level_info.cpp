/*
 * Builds the description of one play of a level. Each kind of play has its own factory, which
 * hands the common parts to `Create` and then sets only what marks its kind. What a factory leaves
 * alone keeps the default of the class, so a rare level has an empty event title and is not hard.
 */
#include "gameplay/levels/loaded_level_info.hpp"

#include "engine/core/console.hpp"

namespace mornetta {

// A tutorial has the standard type and index 0, which a standard level can have too, so only
// `_isTutorial` tells the two apart.
std::shared_ptr<LoadedLevelInfo> LoadedLevelInfo::Tutorial(Level levelInfo, Progress levelProgress) {
  auto info = Create(LevelType::Standard, 0, std::move(levelInfo), std::move(levelProgress));
  info->_isTutorial = true;
  return info;
}

// Built through `Tutorial`, so a replay answers true to both `IsTutorial` and `IsReplay`.
std::shared_ptr<LoadedLevelInfo> LoadedLevelInfo::TutorialReplay(Level levelInfo) {
  auto info = Tutorial(std::move(levelInfo), nullptr);
  info->_isReplay = true;
  return info;
}

std::shared_ptr<LoadedLevelInfo> LoadedLevelInfo::StandardLevel(int levelIndex, Level levelInfo, Progress levelProgress,
                                                                bool isHardLevel) {
  auto info = Create(LevelType::Standard, levelIndex, std::move(levelInfo), std::move(levelProgress));
  info->_isHard = isHardLevel;
  return info;
}

std::shared_ptr<LoadedLevelInfo> LoadedLevelInfo::RareLevel(int levelIndex, Level levelInfo, Progress levelProgress) {
  return Create(LevelType::Rare, levelIndex, std::move(levelInfo), std::move(levelProgress));
}

std::shared_ptr<LoadedLevelInfo> LoadedLevelInfo::PeriodicEventLevel(int levelIndex, Level levelInfo,
                                                                     Progress levelProgress, std::string eventTitle) {
  auto info = Create(LevelType::PeriodicEvent, levelIndex, std::move(levelInfo), std::move(levelProgress));
  info->_eventTitle = std::move(eventTitle);
  return info;
}

std::shared_ptr<LoadedLevelInfo> LoadedLevelInfo::DailyChallenge(int levelIndex, Level levelInfo,
                                                                 Progress levelProgress, DateTime date) {
  auto info = Create(LevelType::DailyChallenge, levelIndex, std::move(levelInfo), std::move(levelProgress));
  info->_date = date;
  return info;
}

LoadedLevelInfo::Progress LoadedLevelInfo::TryGetLevelProgress(bool validate) const {
  // The null test comes first because the last test dereferences the record. Without `validate`
  // the record is returned unchecked.
  if (!_levelProgress || !validate || _levelInfo.CanContinueFrom(*_levelProgress)) return _levelProgress;
  Console::LogWarning("[Level Loader] Level progress is invalid");
  // The refused record is only withheld from this caller: it stays stored, and `LevelProgress`
  // still gives it.
  return nullptr;
}

std::shared_ptr<LoadedLevelInfo> LoadedLevelInfo::Create(mornetta::LevelType levelType, int levelIndex, Level levelInfo,
                                                         Progress levelProgress) {
  auto info = std::make_shared<LoadedLevelInfo>();
  info->_levelType = levelType;
  info->_levelIndex = levelIndex;
  info->_levelInfo = std::move(levelInfo);
  info->_levelProgress = std::move(levelProgress);
  return info;
}

}  // namespace mornetta
