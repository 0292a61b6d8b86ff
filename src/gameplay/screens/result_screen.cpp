/*
 * Plays the win sound and the celebration of the screen after a win, and leads on to the next
 * level or the main menu. SetDependencies must run before Start and before either way on, since
 * these use the injected road and audio service.
 */
#include "gameplay/screens/result_screen.hpp"

#include "engine/scene/animator.hpp"
#include "engine/scene/particles.hpp"
#include "foundation/services/audio_service.hpp"
#include "gameplay/ports/analytics_literal.hpp"
#include "gameplay/scene/main_road.hpp"

namespace mornetta {

void ResultScreen::SetDependencies(MainRoad& mainRoad, IAudioService& audioService) {
  _mainRoad = mainRoad;
  _audioService = audioService;
}

void ResultScreen::Start() { _audioService->PlaySfx(_winSfx); }

void ResultScreen::StartAnimation() {
  for (auto* particles : GetNode().GetAllInChildren<Particles>()) particles->GetNode().SetActive(true);
  for (auto* animator : GetNode().GetAllInChildren<Animator>()) animator->SetEnabled(true);
}

void ResultScreen::GoToNextLevel() {
  // Forget drops the road's result, so the screen neither waits for the level nor learns how its
  // start went.
  _mainRoad->Play(_mainRoad->NextLevel(), AnalyticsLiteral::StartLevelPlacement::win).Forget();
}

void ResultScreen::GoToMainMenu() { _mainRoad->ReturnToMainMenu(InterstitialPlacement::winscreen).Forget(); }

}  // namespace mornetta
