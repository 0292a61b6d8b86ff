#include "gameplay/levels/level_database.hpp"

#include <utility>

#include "engine/assets/asset_store.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/json.hpp"
#include "engine/locale/text.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/util/log_manager.hpp"
#include "gameplay/levels/level_info_factory.hpp"

namespace mornetta {

LevelDatabase::LevelDatabase(const LevelsConfig& levelsConfig, const ILocalizationService& localizationService)
    : _levelsConfig(levelsConfig),
      _localizationService(localizationService),
      _logger(LogManager::GetLogger<LevelDatabase>()) {}

void LevelDatabase::Initialize() {
  const auto code = ToUpper(_localizationService.SelectedLocale().code);
  _levelInfoById.clear();
  LoadLevels(Format(LevelDatabaseAssetKey, code));
  if (_levelsConfig.IsRareLevelsEnabled()) LoadLevels(Format(RareLevelDatabaseAssetKey, code));
}

void LevelDatabase::LoadLevels(std::string_view addressableAssetKey) {
  const auto key = fmt::format("{}{}", kAssetFolder, addressableAssetKey);
  const auto text = Assets().Text(key);
  std::optional<int> element;
  std::vector<LevelInfo> levels;
  try {
    Json::ParseItems(text, [&, index = 0](const Json& token) mutable {
      element = index++;
      if (auto level = LevelInfoFactory::TryCreate(token)) levels.push_back(std::move(*level));
      element.reset();
    });
  } catch (const FormatException& failure) {
    throw FormatException(fmt::format("{}{}: {}", key, element ? fmt::format("[{}]", *element) : "", failure.what()));
  }
  for (auto& level : levels) Add(std::move(level));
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
