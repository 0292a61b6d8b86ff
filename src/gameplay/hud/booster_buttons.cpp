/*
 * Runs the booster buttons: what they show, when they can be pressed and how they take part in a
 * tutorial. A button subscribes to its signals when it gets its dependencies and from then on
 * updates itself. Its face depends on the stock, with a counter while some is left and otherwise a
 * price in coins or a video mark. At each level load the presenter shows the buttons whose
 * boosters are available and hides the rest.
 */
#include "gameplay/hud/booster_buttons.hpp"

#include <algorithm>
#include <string>

#include "engine/core/console.hpp"
#include "engine/scene/scene.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/boosters/booster_service.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/hud/tutorial_constants.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/views/ui_controls.hpp"

namespace mornetta {

void HintCounterUIView::Show(int count) {
  // Only the label is capped: a count above `MaxShowCount` is shown as that limit, and the stock
  // itself stays as it is.
  _countPresenter->SetText(std::to_string(std::min(count, MaxShowCount)));
  BasicHintUIView::Show();
}

void CoinPriceUIView::Show(int price) {
  _countPresenter->SetText(std::to_string(price));
  BasicHintUIView::Show();
}

void BoosterRequestButton::SetDependencies(SignalBus& signalBus, UserData& userData, BoosterService& boosterService,
                                           const BoosterConfig& boosterConfig, LevelLoader& levelLoader,
                                           UiControlsService& uiControlsService) {
  _signalBus = signalBus;
  _userData = userData;
  _boosterService = boosterService;
  _boosterConfig = boosterConfig;
  _uiControlsService = uiControlsService;

  // Here rather than on waking: the button is hidden until its booster opens.
  const auto update = &BoosterRequestButton::UpdateInteractivity;
  // After any of these five signals the answers that `UpdateInteractivity` gets from the dock may
  // be different, so it asks again.
  Own(signalBus.Subscribe<BoosterApplied>(this, update));
  Own(signalBus.Subscribe<TurnProcessingFinished>(this, update));
  Own(signalBus.Subscribe<SwapCellsFinished>(this, update));
  Own(signalBus.Subscribe<IssuedWordsLoaded>(this, update));
  Own(signalBus.Subscribe<ForceCorrectWordSubmitted>(this, update));
  Own(signalBus.Subscribe<BoosterAmountChanged>([this](const BoosterAmountChanged& signal) {
    // The signal carries the name of one booster, and the buttons of the others must not show its
    // count.
    if (signal.BoosterName == _booster) UpdateVisuals(signal.Count);
  }));
  Own(signalBus.Subscribe<BoosterTutorialHandRequested>(this, &BoosterRequestButton::OnTutorialHandRequested));
  Own(signalBus.Subscribe<ButtonClickAllowed>([this](const ButtonClickAllowed& signal) {
    // Stored as well as applied, so that a later `UpdateInteractivity` does not enable a button
    // that the tutorial holds back.
    _allowed = TutorialConstants::Allows(signal, TutorialConstants::HintButtonKey);
    _button->SetInteractable(_allowed);
  }));
  Own(signalBus.Subscribe<TutorialStarted>([this] {
    _freeBoosters = true;
    ShowStock();
  }));
  Own(signalBus.Subscribe<TutorialCompleted>([this] { _freeBoosters = false; }));
  Own(boosterService.Suspended.Subscribe([this](bool suspended) { _button->SetInteractable(!suspended); }));
  Own(levelLoader.LevelLoaded.Subscribe(this, &BoosterRequestButton::OnLevelLoaded));
}

void BoosterRequestButton::TryUseBooster() { _boosterService->TryUseBooster(_booster, _freeBoosters); }

void BoosterRequestButton::TryFinishTutorial() {
  // The visible hand serves as the state: without it this button is in no tutorial step, and the
  // call does nothing.
  if (!_tutorialHand->IsActiveSelf()) return;
  // Hidden before the signals go out, so a handler that calls back into this method finds the step
  // already finished.
  _tutorialHand->SetActive(false);
  _uiControlsService->Apply(UiActionType::Initialize);
  _signalBus->Fire(BoosterTutorialHandCompleted{_booster, _boosterTutorialStep});
  // Asks for the following step. After step 1 this requests step 2, which the buttons themselves
  // ignore, as `OnTutorialHandRequested` takes only step 1.
  _signalBus->Fire(BoosterTutorialHandRequested{_booster, _boosterTutorialStep + 1});
}

void BoosterRequestButton::UpdateVisuals(int count) {
  // All three are hidden first, so at most one shows afterwards, whichever branch is taken. A
  // price type without a branch leaves none of them visible and logs an error.
  _hintCounterView->Hide();
  _coinPriceView->Hide();
  _watchVideoView->Hide();
  // Stock comes before price: with 2 left the counter shows 2, and the price settings are not
  // read.
  if (count > 0) return _hintCounterView->Show(count);

  const BoosterPriceSettings price = _boosterConfig->GetBoosterPriceSetting(_booster);
  if (price.AchieveBoosterType == AchieveBoosterType::Coins) {
    _coinPriceView->Show(price.Price);
  } else if (price.AchieveBoosterType == AchieveBoosterType::Ads) {
    _watchVideoView->Show();
  } else {
    Console::LogError("BoosterRequestButton: AchieveBoosterType object has no handler");
  }
}

void BoosterRequestButton::UpdateInteractivity() {
  // The config picks the test. With multiple boosters on, the button is useful until the hinted
  // tiles are docked; otherwise the dock must still have a word to hint at.
  const bool useful = _boosterConfig->EnableMultipleBoostersSystem() ? !_dock->IsHintedCellsDocked()
                                                                     : _dock->HasAvailableWordsForHint();
  _button->SetInteractable(_allowed && useful);
}

void BoosterRequestButton::OnLevelLoaded() {
  // The button outlives levels, and the last one may have been left in the middle of a tutorial.
  _allowed = true;
  _freeBoosters = false;
  _tutorialHand->SetActive(false);
  // Comes after the reset of `_allowed`, which it reads; otherwise a ban from the last level's
  // tutorial would still hold.
  UpdateInteractivity();
  _userData->UpdateBoostersVisibilityChanges();
  ShowStock();
}

void BoosterRequestButton::ShowStock() {
  // A booster that is not offered need not have a price.
  if (_boosterService->CheckBoosterAvailability(_booster)) UpdateVisuals(_userData->GetBoosterCount(_booster));
}

void BoosterRequestButton::OnTutorialHandRequested(const BoosterTutorialHandRequested& signal) {
  // Every button receives the request, so each one picks out its own booster. Later steps are not
  // shown by a hand on the button.
  if (signal.BoosterName != _booster || signal.Step != 1) return;
  _boosterTutorialStep = signal.Step;
  _tutorialHand->SetActive(true);
  // Nothing else takes a touch now.
  _button->SetInteractable(true);
}

// Searches the current scene and returns the first match that is not destroyed. It returns null
// when there is none, so callers have to check.
BoosterRequestButton* FindBoosterButton(BoosterName name) {
  for (auto* button : CurrentScene().Root().GetAllInChildren<BoosterRequestButton>()) {
    if (button->Booster() == name && !button->IsDestroyed()) return button;
  }
  return nullptr;
}

void BoostersPresenter::SetDependencies(BoosterService& boosterService, LevelLoader& levelLoader) {
  _boosterService = boosterService;
  Own(levelLoader.LevelLoaded.Subscribe(this, &BoostersPresenter::SetBoostersVisibility));
}

void BoostersPresenter::SetBoostersVisibility() {
  int shown = 0;
  for (const auto& button : _boosterButtons) {
    const bool available = _boosterService->CheckBoosterAvailability(button->Booster());
    button->GetNode().SetActive(available);
    shown += available ? 1 : 0;
  }
  // Raised after the loop, when the visibility of all the buttons is settled, and also when none
  // is shown. With three buttons and two boosters available it passes 2.
  BoostersCreated.Raise(shown);
}

}  // namespace mornetta
