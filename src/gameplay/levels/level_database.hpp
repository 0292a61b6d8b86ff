#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.hpp"
#include "engine/log/logger.hpp"
#include "engine/tasks/task.hpp"
#include "gameplay/levels/level_info.hpp"
#include "gameplay/levels/packed_levels.hpp"

namespace mornetta {

class ILocalizationService;
class LevelsConfig;

// Every playable level of the selected language, by id.
class LevelDatabase {
 public:
  // "{0}" is the locale's code in upper case.
  static constexpr std::string_view LevelDatabaseAssetKey = "Level Database {0}.json";
  static constexpr std::string_view RareLevelDatabaseAssetKey = "Rare Level Database {0}.json";
  static constexpr std::string_view kAssetFolder = "levels/";

  LevelDatabase(const LevelsConfig& levelsConfig, const ILocalizationService& localizationService);

  // Forgets all levels and reads those of the locale that is selected now.
  void Initialize();
  // The same, reading for a few milliseconds a frame, so that the screen keeps moving. Until it ends the database is
  // incomplete.
  Task<> InitializeAsync();
  // One document's levels, reading for `budget` a frame, one level at least.
  Task<> LoadLevelsAsync(std::string addressableAssetKey, Seconds budget);
  // How many frames the documents have been read in, so far.
  int ReadingFrames() const { return _readingFrames; }
  // Adds one document's levels. A missing or broken document is an error that names it, and adds none.
  void LoadLevels(std::string_view addressableAssetKey);

  bool Contains(std::string_view levelId) const { return _levels.Contains(levelId); }
  // A copy, which outlives the next `Initialize`.
  std::optional<LevelInfo> TryGetLevelInfo(std::string_view levelId) const;

 private:
  static constexpr Seconds kReadingPerFrame = 5ms;

  const LevelsConfig& _levelsConfig;
  const ILocalizationService& _localizationService;
  Logger _logger;
  PackedLevels _levels;
  int _readingFrames = 0;
};

}  // namespace mornetta
