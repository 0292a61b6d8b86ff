/*
 * Opens and closes the main menu, daily challenges and periodic event screens as their states are
 * entered and left. Leaving starts the hiding without waiting for it, so the next state may begin
 * while the old screen is still going.
 */
#include "app/states/menu_states.hpp"

#include <utility>

#include "app/screens/main_menu.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {

class DailyChallengesScreen;
class PeriodicEventScreen;

void MainMenuState::OnEnter() {
  _ads.HideBanner();
  _backButtonHandler.Track(AppMinimizer::Minimize);
  _uiService.ShowScreen<MainMenu>();
  _specialOffersService.TryShowSpecialOffers().Forget();
}

void MainMenuState::OnExit() {
  _uiService.HideScreenAsync<MainMenu>().Forget();
  _backButtonHandler.StopTracking();
}

void DailyChallengesState::OnEnter() {
  _ads.HideBanner();
  _uiService.GetOrCreateScreen(TypeId::Of<DailyChallengesScreen>()).ShowAsync().Forget();
}

// The back key leaves these two states with their dialogs open, so every screen goes.
void DailyChallengesState::OnExit() { _uiService.HideAllScreensAsync().Forget(); }

void PeriodicEventState::OnEnter() { throw InvalidOperationException("This state needs a periodic event."); }

void PeriodicEventState::OnEnter(std::shared_ptr<PeriodicEvent> periodicEvent) {
  auto& screen = _uiService.GetOrCreateScreen(TypeId::Of<PeriodicEventScreen>());
  // The screen is looked up by type id, so its payload is reached through a cast, which throws
  // std::bad_cast if the screen takes no periodic event. It is filled before the screen is shown.
  dynamic_cast<IUiScreenPayloaded<std::shared_ptr<PeriodicEvent>>&>(screen).Payload = std::move(periodicEvent);
  screen.ShowAsync().Forget();
  // The callback holds the core, not this state.
  _backButtonHandler.Track([&core = Context()] { core.GoToMainMenu(); });
}

void PeriodicEventState::OnExit() {
  _uiService.HideAllScreensAsync().Forget();
  _backButtonHandler.StopTracking();
}

}  // namespace mornetta
