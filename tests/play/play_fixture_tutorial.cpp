/*
 * Follows the onboarding tutorial by what it shows on the screen, without a script of its steps.
 * Each action is followed by a wait for the next step, and the numbers are checked so that a
 * skipped or repeated step is noticed.
 */
#include <utility>

#include <fmt/format.h>

#include "app/tutorial/tutorial_controller.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/event_system.hpp"
#include "gameplay/dock/dock.hpp"
#include "play/play_fixture.hpp"

namespace mornetta {

int PlayTest::WaitForTutorialStep() {
  WaitForScreen("GameplayUi");
  const auto& tutorial = *CurrentScene().Root().GetInChildren<TutorialController>();
  WaitUntil([&] { return !tutorial.IsTutorialInProcess() || (Input().IsEnabled() && Look().Find("Bubble")); },
            "a tutorial step");
  return tutorial.CurrentStep();
}

void PlayTest::PlayTutorialSteps(int untilStep) {
  for (int step = WaitForTutorialStep(); step != 0 && step != untilStep;) {
    const ScreenView screen = Look();
    // The order matters: a button to go on comes first, then a spotlighted target, and the marked
    // tile is tapped or dragged when neither is there.
    if (const auto* next = screen.FindTappable("NextStep")) {
      Tap(*next);
    } else if (const auto* target = screen.Find("Spotlight")) {
      Tap(*target);
    } else if (screen.With("TutorialStepTileDrag").empty()) {
      Tap(*screen.Find("Mark"));
    } else {
      GetEngine().Drag(*screen.Find("Mark")->node, Resolve<Dock>().GetNode());
    }
    // `done` gets the step just played and `step` the new one. From 2 the next must be 3, or 0
    // when the guidance is over; 4 or 2 again throws.
    const int done = std::exchange(step, WaitForTutorialStep());
    if (step != 0 && step != done + 1) throw Exception(fmt::format("Tutorial step {} led to step {}.", done, step));
  }
}

void PlayTest::FinishTutorial() {
  PlayTutorialSteps();
  SolveLevel();
}

}  // namespace mornetta
