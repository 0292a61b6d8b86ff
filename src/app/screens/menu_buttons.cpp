/*
 * Gives small buttons of the menu and the gameplay screen their behaviour. Each button component
 * subscribes in Awake to the Button on its own node, and passes a click on to the app core, the
 * signal bus or the UI service. Awake already uses the injected services, so they must be set
 * before it.
 */
#include "app/screens/menu_buttons.hpp"

#include <string_view>

#include <fmt/format.h>

#include "engine/signals/signal_bus.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/signals/tutorial_signals.hpp"
#include "foundation/storage/reward_persistent_data.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/hud/tutorial_constants.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/scene/app_core.hpp"

namespace mornetta {

// The name alone is enough to look up the screen by its type, so no header is needed for it.
class RewardGallery;

namespace {

// The button changes only when a signal arrives; until then it stays as it was built. The handler
// keeps a reference to the node and a view of the key, so the caller must own the subscription and
// let neither go before it.
Subscription ShowWhileAllowed(SignalBus& signalBus, Node& button, std::string_view key) {
  return signalBus.Subscribe<ButtonClickAllowed>(
      [&button, key](const ButtonClickAllowed& signal) { button.SetActive(TutorialConstants::Allows(signal, key)); });
}

}  // namespace

void SettingsButton::SetDependencies(AppCore& appCore, SignalBus& signalBus, const LevelLoader& levelLoader) {
  _appCore = appCore;
  _signalBus = signalBus;
  _levelLoader = levelLoader;
}

void SettingsButton::Awake() {
  Own(GetNode().Require<Button>().Clicked.Subscribe(this, &SettingsButton::GoToSettings));
  Own(ShowWhileAllowed(*_signalBus, GetNode(), TutorialConstants::SettingsButtonKey));
}

void SettingsButton::GoToSettings() {
  const auto level = _levelLoader->LoadedLevelInfo();
  // Without a loaded level the pointer is null, and the overload that takes no level is called.
  level ? _appCore->GoToSettings(level) : _appCore->GoToSettings();
}

void GoToMainMenuButton::Awake() {
  Own(GetNode().Require<Button>().Clicked.Subscribe(this, &GoToMainMenuButton::GoToMainMenu));
  Own(ShowWhileAllowed(*_signalBus, GetNode(), TutorialConstants::BackButtonKey));
}

// It only announces the press; what going back means is left to whoever listens.
void GoToMainMenuButton::GoToMainMenu() { _signalBus->Fire<BackButtonPressed>(); }

void RewardGalleryButton::SetDependencies(const RewardPersistentData& rewardPersistentData, IUiService& uiService) {
  _rewardPersistentData = rewardPersistentData;
  _uiService = uiService;
}

void RewardGalleryButton::Awake() {
  Own(GetNode().Require<Button>().Clicked.Subscribe(this, &RewardGalleryButton::OnClick));
  // A reward may be paid while the menu is shown, for instance one that waited since the last run.
  const auto showIfAny = [this] { GetNode().SetActive(_rewardPersistentData->HasAnyReward()); };
  Own(_rewardPersistentData->Changed.Subscribe(showIfAny));
  // The subscription reports later changes only, so the first state has to be set by hand.
  showIfAny();
}

void RewardGalleryButton::OnClick() { _uiService->GetOrCreateScreen(TypeId::Of<RewardGallery>()).ShowAsync().Forget(); }

void MainMenuPlayButtonText::Start() {
  // The number is read once, at the start; a later change does not reach this text.
  GetNode().Require<Text>().SetText(fmt::format("Start Level {}", _userData->LevelNumber()));
}

}  // namespace mornetta
