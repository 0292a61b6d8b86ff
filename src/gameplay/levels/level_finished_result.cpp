/*
 * Turns a level and its saved record into the figures reported when play ends. Both forms of `Of`
 * meet in the first, which copes with a missing record, and the words and the percentage rest on
 * the same count.
 */
#include "gameplay/levels/level_finished_result.hpp"

#include "foundation/storage/level_progress.hpp"
#include "gameplay/levels/loaded_level_info.hpp"

namespace mornetta {

namespace {

// A record lists only the words that are still to be found.
int WordsFound(const LevelInfo& level, const LevelProgress* progress) {
  // With 12 words in the level and 5 still listed, 7 are found. No record, or one without a list,
  // counts as none found.
  return progress && progress->Words() ? level.WordsCount() - static_cast<int>(progress->Words()->size()) : 0;
}

}  // namespace

LevelFinishedResult LevelFinishedResult::Of(const LevelInfo& levelInfo, const LevelProgress* levelProgress,
                                            mornetta::LevelType levelType, std::optional<int> eventLevelIndex) {
  // Stands in for a missing record, so the plain figures need no null check.
  const LevelProgress blank;
  const auto& record = levelProgress ? *levelProgress : blank;
  return {.LevelId = levelInfo.Id(),
          .LevelType = levelType,
          .Mistakes = record.Mistakes(),
          .Shuffles = record.Shuffles(),
          .TimeSpent = record.TimeSpent(),
          .WordsCollected = WordsFound(levelInfo, levelProgress),
          .Progress = CalculateProgress(levelInfo, levelProgress),
          .BoostersUsed = record.HintsUsed(),
          .EventLevelIndex = eventLevelIndex};
}

LevelFinishedResult LevelFinishedResult::Of(const LoadedLevelInfo& level) {
  return Of(level.LevelInfo(), level.LevelProgress().get(), level.LevelType(), level.LevelIndex());
}

int LevelFinishedResult::CalculateProgress(const LevelInfo& levelInfo, const LevelProgress* levelProgress) {
  if (levelInfo.WordsCount() == 0) return 0;
  const auto found = static_cast<float>(WordsFound(levelInfo, levelProgress));
  // Divided as floats, since whole numbers would give 0 until the last word. The fraction is cut
  // off: 7 of 12 gives 58.
  return static_cast<int>(found / static_cast<float>(levelInfo.WordsCount()) * 100);
}

int LevelFinishedResult::GetBoostersUsed(BoosterName boosterName) const {
  // A booster that was not used may have no entry.
  return BoostersUsed.contains(boosterName) ? BoostersUsed.at(boosterName) : 0;
}

}  // namespace mornetta
