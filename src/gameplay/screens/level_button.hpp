#pragma once

#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class LevelProvider;
class UserData;

// "Level 7", "Hard level 7" or "Rare level 7". A daily challenge has no number: it is an `ArgumentOutOfRangeException`.
std::string LevelTitle(int levelIndex, LevelType levelType, bool isHardLevel);

// Writes on a button which level it starts, with an icon for a hard or a rare one.
class LevelButtonLabel : public Component {
 public:
  LevelButtonLabel(Image& levelIcon, Text& textPresenter) : _levelIcon(levelIcon), _textPresenter(textPresenter) {}

  void SetDependencies(const UserData& userData, const LevelProvider& levelProvider);
  void UpdateVisuals(int levelIndex, LevelType levelType, bool isHardLevel);

 protected:
  void ShowNextLevel(LevelType levelType);

  Injected<const LevelProvider> _levelProvider;

 private:
  Injected<const UserData> _userData;
  Ref<Image> _levelIcon;
  Ref<Text> _textPresenter;
};

class MainMenuPlayButton final : public LevelButtonLabel {
 public:
  using LevelButtonLabel::LevelButtonLabel;

 private:
  void Start() override;
};

// Always the next standard level: a rare one that is due is offered, and thereby postponed, before this can be pressed.
class ResultScreenPlayNextLevelButton final : public LevelButtonLabel {
 public:
  using LevelButtonLabel::LevelButtonLabel;

 private:
  void Start() override { ShowNextLevel(LevelType::Standard); }
};

}  // namespace mornetta
