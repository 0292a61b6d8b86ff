/*
 * Fades a canvas group with the loader's signals and lets it take input only while a level is
 * loaded.
 */
#include "gameplay/levels/gameplay_canvas.hpp"

#include "engine/scene/graphic.hpp"
#include "engine/tween/shortcuts.hpp"
#include "gameplay/levels/level_loader.hpp"

namespace mornetta {

void GameplayCanvas::Awake() {
  _canvasGroup = GetNode().GetOrAdd<CanvasGroup>();
  // Hidden and deaf to taps until the first level loads.
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetBlocksRaycasts(false);
  Own(_levelLoader->LevelLoaded.Subscribe(this, &GameplayCanvas::Show));
  Own(_levelLoader->LevelUnloaded.Subscribe(this, &GameplayCanvas::Hide));
}

void GameplayCanvas::Show() {
  _fade.Kill();
  _fade = TweenAlpha(*_canvasGroup, 1, kFadeDuration).From(0);
  _canvasGroup->SetBlocksRaycasts(true);
}

void GameplayCanvas::Hide() {
  _fade.Kill();
  // Starts from the present alpha, so a fade-in cut short does not jump.
  _fade = TweenAlpha(*_canvasGroup, 0, kFadeDuration);
  _canvasGroup->SetBlocksRaycasts(false);
}

}  // namespace mornetta
