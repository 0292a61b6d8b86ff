/*
 * Turns a level's index and kind into the title and icon of a play button. The dependencies have
 * to be set before `ShowNextLevel` runs, which takes the index from the user data and the hard
 * flag from the provider.
 */
#include "gameplay/screens/level_button.hpp"

#include "engine/core/errors.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/levels/level_provider.hpp"

namespace mornetta {

std::string LevelTitle(int levelIndex, LevelType levelType, bool isHardLevel) {
  // Indices count from 0 and titles from 1, so index 6 is shown as 7. The saturating sum keeps the
  // largest index from overflowing.
  const int number = SaturatingAdd(levelIndex, 1);
  switch (levelType) {
    case LevelType::Standard:
      return Localize(isHardLevel ? "level_title_hard" : "level_title", number);
    case LevelType::Rare:
      return Localize("level_title_rare", number);
    case LevelType::PeriodicEvent:
      return Localize("level_title", number);
    case LevelType::DailyChallenge:
      // Leads to the throw below, as does a value outside the enum.
      break;
  }
  throw ArgumentOutOfRangeException("levelType");
}

void LevelButtonLabel::SetDependencies(const UserData& userData, const LevelProvider& levelProvider) {
  _userData = userData;
  _levelProvider = levelProvider;
}

void LevelButtonLabel::UpdateVisuals(int levelIndex, LevelType levelType, bool isHardLevel) {
  _textPresenter->SetText(LevelTitle(levelIndex, levelType, isHardLevel));
  const bool isRare = levelType == LevelType::Rare;
  _levelIcon->SetSprite(isRare ? "icons/crown" : "icons/flame");
  // The hard flag counts for standard levels only, as in the title: a periodic event's level shows
  // no icon even when it is set.
  _levelIcon->GetNode().SetActive(isRare || (isHardLevel && levelType == LevelType::Standard));
}

void LevelButtonLabel::ShowNextLevel(LevelType levelType) {
  const int levelIndex = _userData->GetCurrentLevelIndex(levelType);
  UpdateVisuals(levelIndex, levelType, _levelProvider->IsHardLevel(levelIndex, levelType));
}

void MainMenuPlayButton::Start() { ShowNextLevel(_levelProvider->GetCurrentLevelType()); }

}  // namespace mornetta
