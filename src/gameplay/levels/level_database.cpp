#include "gameplay/levels/level_database.hpp"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/json.hpp"
#include "engine/locale/text.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/util/log_manager.hpp"
#include "gameplay/levels/level_info_factory.hpp"

namespace mornetta {

LevelDatabase::LevelDatabase(const LevelsConfig& levelsConfig, const ILocalizationService& localizationService)
    : _levelsConfig(levelsConfig),
      _localizationService(localizationService),
      _logger(LogManager::GetLogger<LevelDatabase>()) {}

namespace {

// One document of levels, read a few at a time. All of it is read before any level is taken from it.
class LevelDocument {
 public:
  explicit LevelDocument(std::string_view addressableAssetKey)
      : _key(fmt::format("{}{}", LevelDatabase::kAssetFolder, addressableAssetKey)), _text(Assets().Text(_key)) {
    try {
      _items = Json::SplitItems(_text);
    } catch (const FormatException& failure) {
      throw FormatException(fmt::format("{}: {}", _key, failure.what()));
    }
  }
  // The items point into the text.
  LevelDocument(const LevelDocument&) = delete;
  LevelDocument& operator=(const LevelDocument&) = delete;

  void ReadAll() {
    while (_next < _items.size()) ReadNext();
  }

  // Reads one level at least, and more until the time is up. True while some are left.
  bool ReadFor(Seconds budget) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(budget);
    do {
      if (_next < _items.size()) ReadNext();
    } while (_next < _items.size() && std::chrono::steady_clock::now() < end);
    return _next < _items.size();
  }

  std::vector<LevelInfo> TakeLevels() && { return std::move(_levels); }

 private:
  void ReadNext() {
    try {
      if (auto level = LevelInfoFactory::TryCreate(Json::Parse(_items[_next]))) _levels.push_back(std::move(*level));
    } catch (const FormatException& failure) {
      LogManager::GetLogger<LevelDatabase>().LogError("{0}[{1}] is left out: {2}", _key, _next, failure.what());
    }
    ++_next;
  }

  std::string _key;
  std::string _text;
  std::vector<std::string_view> _items;
  size_t _next = 0;
  std::vector<LevelInfo> _levels;
};

}  // namespace

void LevelDatabase::Initialize() {
  const auto code = ToUpper(_localizationService.SelectedLocale().code);
  _levelInfoById.clear();
  LoadLevels(Format(LevelDatabaseAssetKey, code));
  if (_levelsConfig.IsRareLevelsEnabled()) LoadLevels(Format(RareLevelDatabaseAssetKey, code));
}

Task<> LevelDatabase::InitializeAsync() {
  const auto code = ToUpper(_localizationService.SelectedLocale().code);
  _levelInfoById.clear();
  co_await LoadLevelsAsync(Format(LevelDatabaseAssetKey, code), kReadingPerFrame);
  if (_levelsConfig.IsRareLevelsEnabled()) {
    co_await LoadLevelsAsync(Format(RareLevelDatabaseAssetKey, code), kReadingPerFrame);
  }
}

void LevelDatabase::LoadLevels(std::string_view addressableAssetKey) {
  LevelDocument document(addressableAssetKey);
  document.ReadAll();
  for (auto& level : std::move(document).TakeLevels()) Add(std::move(level));
}

Task<> LevelDatabase::LoadLevelsAsync(std::string addressableAssetKey, Seconds budget) {
  LevelDocument document(addressableAssetKey);
  while (document.ReadFor(budget)) {
    ++_readingFrames;
    co_await NextShareOfWork();
  }
  ++_readingFrames;
  for (auto& level : std::move(document).TakeLevels()) Add(std::move(level));
}

std::optional<LevelInfo> LevelDatabase::TryGetLevelInfo(std::string_view levelId) const {
  const auto found = _levelInfoById.find(levelId);
  return found == _levelInfoById.end() ? std::nullopt : std::optional(found->second);
}

void LevelDatabase::Add(LevelInfo level) {
  const auto [entry, isNew] = _levelInfoById.try_emplace(level.Id());
  if (!isNew) _logger.LogError("Current key already added, potential bug: {0}", level.Id());
  entry->second = std::move(level);
}

}  // namespace mornetta
