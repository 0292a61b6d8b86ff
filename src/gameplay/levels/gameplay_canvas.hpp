#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"

namespace mornetta {

class CanvasGroup;
class LevelLoader;

// Fades everything below its node in when a level is loaded, and out when it is unloaded. The nodes stay active in
// between, so that the board and the dock hear of the next level.
class GameplayCanvas final : public Component {
 public:
  static constexpr Seconds kFadeDuration = 0.25s;

  void SetDependencies(LevelLoader& levelLoader) { _levelLoader = levelLoader; }

 private:
  void Awake() override;
  void Show();
  void Hide();

  Injected<LevelLoader> _levelLoader;
  Ref<CanvasGroup> _canvasGroup;
  Tween _fade;
};

}  // namespace mornetta
