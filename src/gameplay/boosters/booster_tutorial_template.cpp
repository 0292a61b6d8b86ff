/*
 * Builds the nodes behind the booster introductions: a touch guard and one dialog each for the
 * magnifier and the fireworks, all inactive at first. The references go to the controller, which
 * switches the nodes on and off. Both dialogs come from one local function and differ in their
 * icon, texts and close handler.
 */
#include <string>

#include <fmt/format.h>

#include "engine/scene/graphic.hpp"
#include "foundation/ui/kit/dialog_card.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "gameplay/boosters/booster_icon_provider.hpp"
#include "gameplay/boosters/booster_tutorial_controller.hpp"

namespace mornetta {

void BuildBoosterTutorial(BoosterTutorialController& controller) {
  // Beneath the dialogs, so that it never takes their taps.
  Node& guard = controller.GetNode().Stretch().AddChild("Touch Guard").Stretch().SetActive(false);
  guard.Add<HitBox>();
  controller._touchGuard = guard;
  const auto addDialog = [&](BoosterName booster, std::string operation,
                             void (BoosterTutorialController::*close)()) -> CanvasGroup& {
    // The enumerator's name becomes part of the text keys: "magnifier" leads to "magnifier_name"
    // and "magnifier_introduction". Renaming an enumerator therefore changes which texts are
    // looked up.
    const std::string name = EnumName(booster);
    Node& root = controller.GetNode().Stretch().AddChild(fmt::format("Introduction of {}", name)).SetActive(false);
    const DialogCard card(root, "booster_new_title");
    const Box stage = card.Add(Box("Picture", {0, 360}));
    stage.Add(Illustration("ui/rays", 440).Tinted(Theme::kGold));
    stage.Add(Illustration(BoosterIconProvider::GetIconKey(booster), 270));
    card.Add(TitleLabel(fmt::format("{}_name", name)));
    card.Add(BodyLabel(fmt::format("{}_introduction", name)));
    card.Add(Spacer(8));
    card.Add(PrimaryButton(std::move(operation), "booster_try")).OnClick(controller, close);
    return root.Add<CanvasGroup>();
  };
  controller._magnifierBoosterDialog =
      addDialog(BoosterName::magnifier, "OnMagnifierDialogClosed", &BoosterTutorialController::OnMagnifierDialogClosed);
  controller._fireworksBoosterDialog =
      addDialog(BoosterName::fireworks, "OnFireworksDialogClosed", &BoosterTutorialController::OnFireworksDialogClosed);
}

}  // namespace mornetta
