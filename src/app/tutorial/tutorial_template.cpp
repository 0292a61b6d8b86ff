#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/tutorial/tutorial_controller.hpp"
#include "app/tutorial/tutorial_guide.hpp"
#include "app/tutorial/tutorial_steps.hpp"
#include "engine/scene/animator.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "gameplay/hud/guide_widgets.hpp"
#include "gameplay/hud/tutorial_constants.hpp"
#include "gameplay/views/play_area.hpp"

namespace mornetta {
namespace {

using PlayArea::Band;
using PlayArea::kBoard;
using Subject = TutorialGuide::Subject;

enum class Action { Read, Tap, Drag, Press };

struct StepScript {
  const char* text;
  Action action;
  Subject subject;
  Band bubble;
  Coords tile{};
};

// Wider than the buttons that it lies over.
constexpr float kBubbleMargin = 16;
// A bubble goes where it hides neither the step's subject, nor the clues, nor the way to the dock.
// The one on the board covers its last row whole.
constexpr float kLastRowHeight = 236;
constexpr Band kBoardFoot{kBoard.top + kBoard.height - kLastRowHeight - 16, kLastRowHeight, kBoard.drift};
constexpr Band kUnderDock{PlayArea::kControls.top, SpeechBubble::kHeight, PlayArea::kControls.drift};

// The tiles are those of the first level's first two words, which lie alike in every language.
const StepScript kScript[] = {
    {"tutorial_welcome", Action::Read, Subject::Nothing, kUnderDock},
    {"tutorial_clue", Action::Read, Subject::FirstClue, kUnderDock},
    {"tutorial_tap_first", Action::Tap, Subject::Tile, kUnderDock, {0, 0}},
    {"tutorial_tap_second", Action::Tap, Subject::Tile, kUnderDock, {1, 0}},
    {"tutorial_tap_third", Action::Tap, Subject::Tile, kUnderDock, {3, 1}},
    {"tutorial_submit", Action::Press, Subject::SubmitButton, kBoardFoot},
    {"tutorial_unlocked", Action::Read, Subject::Tile, kUnderDock, {1, 1}},
    {"tutorial_drag_first", Action::Drag, Subject::Tile, kUnderDock, {0, 2}},
    {"tutorial_drag_second", Action::Drag, Subject::Tile, kUnderDock, {1, 1}},
    {"tutorial_drag_third", Action::Drag, Subject::Tile, kUnderDock, {1, 3}},
    {"tutorial_submit_again", Action::Press, Subject::SubmitButton, kBoardFoot},
    {"tutorial_hint", Action::Press, Subject::HintButton, kBoardFoot},
    {"tutorial_farewell", Action::Read, Subject::Nothing, kUnderDock},
};

Node& AddShield(Node& parent) { return parent.AddChild("Shield").Stretch().Add<HitBox>().GetNode(); }

// While a word is built, the clue, the board and the dock stay in sight. Anything else is shown under a spotlight.
Node& AddMark(Node& parent, const StepScript& script) {
  constexpr Color kOnCream = Color::Rgb(0x2FB344);
  const bool takesTile = script.action == Action::Tap || script.action == Action::Drag;
  const Box mark = (takesTile || script.subject == Subject::SubmitButton ? Box("Mark") : Spotlight(true)).In(parent);
  const auto ring = Plate("ui/rounded_outline", takesTile ? kOnCream : Theme::kGold);
  mark.Add(ring.Stretched(Insets::All(takesTile ? 6 : -2))).Get<Image>().SetSliceScale(takesTile ? 1.7F : 1.3F);
  return mark.GetNode();
}

// A tap there counts as one on the arrow.
void ForwardTaps(Node& area, std::string name, const ButtonWidget& arrow) {
  ButtonWidget(std::move(name), {0, 0}).In(area).Stretched().OnClick([target = Ref<Node>(arrow.GetNode())] {
    if (target) Input().Click(*target);
  });
}

TutorialStep& AddRule(Node& node, int number, const StepScript& script, const SpeechBubble& bubble, Node* mark) {
  if (script.action == Action::Tap) return node.Add<TutorialStepTileSelect>(number, script.tile);
  if (script.action == Action::Drag) return node.Add<TutorialStepTileDrag>(number, script.tile);
  TutorialStepButtonClick::Settings settings;
  if (script.action == Action::Read) {
    const auto arrow = bubble.Add(IconButton("NextArrow", "icons/forward", ButtonStyle::Green));
    // The whole bubble moves on, and so does the tile that the step shows.
    ForwardTaps(bubble.GetNode(), "NextStep", arrow);
    if (mark) ForwardTaps(*mark, "NextStepOnTile", arrow);
    settings = {.button = arrow.GetButton(), .isDialog = true};
  }
  return node.Add<TutorialStepButtonClick>(number, settings);
}

TutorialStep& AddStep(TutorialController& controller, int number, const StepScript& script) {
  Node& node = controller.GetNode().AddChild(fmt::format("Step {}", number)).Stretch().SetActive(false);
  Node& content = node.AddChild("Content").Stretch();
  TutorialGuide::Parts parts{.content = content.Add<CanvasGroup>(), .shield = AddShield(node)};
  // The shield lies below the mark, which takes a tap on the tile that it shows.
  if (script.action == Action::Read) AddShield(content);
  if (script.subject != Subject::Nothing) parts.mark = AddMark(content, script);

  const SpeechBubble bubble(script.text, script.action == Action::Read ? "brand/mascot_happy" : "brand/mascot");
  PlayArea::Place(bubble.In(PlayArea::AddColumn(content)).GetNode(), script.bubble, kBubbleMargin);
  if (script.action != Action::Read) parts.hand = PointingHand().In(content);
  parts.dragsToDock = script.action == Action::Drag;

  Node* mark = script.subject == Subject::Tile ? parts.mark.Get() : nullptr;
  TutorialStep& step = AddRule(node, number, script, bubble, mark);
  // Rather than ask for what cannot be done, the tutorial lets the player play.
  controller.Own(node.Add<TutorialGuide>(script.subject, script.tile, parts).SubjectMissing.Subscribe([&controller] {
    controller.StopTutorialAsync().Forget();
  }));
  return step;
}

}  // namespace

void BuildTutorial(TutorialController& controller) {
  Node& root = controller.GetNode().Stretch();
  auto& steps = controller._tutorialSteps;
  for (int number = 0; const StepScript& script : kScript) steps.emplace_back(AddStep(controller, ++number, script));

  controller._tutorialAnimator =
      root.Add<Animator>().AddParameter(TutorialConstants::AnimationStepKey, [steps](int shown) {
        for (const auto& step : steps) step->GetNode().SetActive(step->StepNumber() == shown);
        return Tween();
      });

  Node& bar = PlayArea::Place(PlayArea::AddColumn(root).AddChild("Bar"), PlayArea::kTopBar, PlayArea::kMargin);
  const auto skip = ButtonWidget("SkipTutorial", "tutorial_skip", ButtonStyle::Teal).Sized({250, Theme::kTouchSize});
  skip.Label().SetFontSize(Theme::kBodySize);
  controller._skipButton =
      skip.At(Anchor::Right).Hidden().In(bar).OnClick(controller, &TutorialController::SkipTutorial);
}

}  // namespace mornetta
