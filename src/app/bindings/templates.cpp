#include "app/bindings/templates.hpp"

#include "app/dialogs/level_dialogs.hpp"
#include "app/screens/gameplay_ui.hpp"
#include "engine/scene/templates.hpp"
#include "gameplay/energy/no_energy_left_dialog.hpp"
#include "gameplay/views/game_scene.hpp"

namespace mornetta {
namespace {

// One line a screen: `Prototype<PauseDialog>("Pause Dialog", BuildPauseDialog),`.
std::vector<ObjectTemplate> ScreenTemplates() {
  return {
      // Start-up

      // Menu and settings

      // In a level
      Prototype<GameplayUi>("Gameplay Ui", BuildGameplayUi),
      Prototype<PauseDialog>("Pause Dialog", BuildPauseDialog),
      Prototype<TryAgainDialog>("Try Again Dialog", BuildTryAgainDialog),
      Prototype<InGameRestartLevelConfirmationDialog>("In Game Restart Level Confirmation Dialog",
                                                      BuildInGameRestartLevelConfirmationDialog),
      Prototype<GoToMainMenuConfirmationDialog>("Go To Main Menu Confirmation Dialog",
                                                BuildGoToMainMenuConfirmationDialog),
      Prototype<NoTurnsLeftDialog>("No Turns Left Dialog", BuildNoTurnsLeftDialog),
      Prototype<NoEnergyLeftDialog>("No Energy Left Dialog", BuildNoEnergyLeftDialog),

      // Results

      // Shop and offers

      // Events and daily challenges
  };
}

std::vector<ObjectTemplate> ObjectTemplates() {
  return {
      // Scenes
      ObjectTemplate("Game", BuildGameScene),

      // Objects
  };
}

}  // namespace

std::vector<std::string> RegisterScreenTemplates() {
  std::vector<std::string> keys;
  for (const auto& screen : ScreenTemplates()) {
    Templates().Add(screen);
    keys.push_back(screen.Name());
  }
  return keys;
}

void RegisterObjectTemplates() {
  for (const auto& object : ObjectTemplates()) Templates().Add(object);
}

}  // namespace mornetta
