/*
 * Fits the clue area to the number of booster buttons, and runs the veil shown while the magnifier
 * waits for a clue. CluesPresenter lays its node out again whenever BoostersPresenter reports a
 * count. CluesChoiceArea opens on OpenCluesChoiceArea and closes from its button or once the
 * magnifier is applied. Both directions go through FadeAsync, and the control state is switched
 * after the fade has ended.
 */
#include "gameplay/hud/clues_area.hpp"

#include "engine/signals/signal_bus.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/ui/controls.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/ui/input_handler.hpp"
#include "gameplay/boosters/booster_service.hpp"
#include "gameplay/hud/booster_buttons.hpp"
#include "gameplay/views/ui_controls.hpp"

namespace mornetta {

CluesPresenter::CluesPresenter(BoostersPresenter& boostersPresenter, Sizes sizes) : _sizes(sizes) {
  Own(boostersPresenter.BoostersCreated.Subscribe(this, &CluesPresenter::OnBoostersCreated));
}

// Two or more buttons give the small fixed size, while 0 or 1 lets the area stretch over its
// parent.
void CluesPresenter::OnBoostersCreated(int count) {
  if (count > 1) {
    GetNode().Place(Anchor::TopLeft, _sizes.smallSizePosition, _sizes.smallSizeDelta).SetPivot(Anchor::Left);
  } else {
    GetNode().Stretch().SetPivot(Anchor::Center).SetOffsets({0, 0}, _sizes.largeSizeOffsetMax);
  }
}

void CluesChoiceArea::SetDependencies(SignalBus& signalBus, UiControlsService& uiControlsService,
                                      const BoosterService& boosterService, InputHandler& inputHandler) {
  _signalBus = signalBus;
  _uiControlsService = uiControlsService;
  _boosterService = boosterService;
  _inputHandler = inputHandler;
}

void CluesChoiceArea::Start() {
  _content->GetNode().SetActive(false);
  EnableControls();
  Own(_signalBus->Subscribe<OpenCluesChoiceArea>(this, &CluesChoiceArea::Open));
  Own(_signalBus->Subscribe<BoosterApplied>([this](const BoosterApplied& signal) {
    if (signal.BoosterName == BoosterName::magnifier) Close().Forget();
  }));
}

void CluesChoiceArea::EnableControls() { _uiControlsService->Apply(UiActionType::ClickMagnifierBooster); }

void CluesChoiceArea::DisableControls() { _uiControlsService->Apply(UiActionType::CloseMagnifierBooster); }

Task<> CluesChoiceArea::Open() {
  // While the introduction is due, the close button is dead, so the player leaves by applying the
  // magnifier.
  const bool isIntroduction = _boosterService->IsIntroductionDue(BoosterName::magnifier);
  _closeChoiceAreaButton->SetInteractable(!isIntroduction);
  co_await FadeInAsync();
  DisableControls();
}

// CloseCluesChoiceArea goes out last, so its listeners find the content inactive and the controls
// already switched back.
Task<> CluesChoiceArea::Close() {
  co_await FadeOutAsync();
  EnableControls();
  _signalBus->Fire<CloseCluesChoiceArea>();
}

Task<> CluesChoiceArea::FadeInAsync() {
  _content->GetNode().SetActive(true);
  return FadeAsync(0, 1);
}

Task<> CluesChoiceArea::FadeOutAsync() {
  co_await FadeAsync(1, 0);
  _content->GetNode().SetActive(false);
}

Task<> CluesChoiceArea::FadeAsync(float from, float to) {
  // An earlier fade must end first, or two tweens would write the same alpha. The guard lives in
  // the coroutine's frame, so input stays suspended until the tween is done.
  KillTweens(*_content);
  const auto suspended = _inputHandler->InputSuspended();
  co_await TweenAlpha(*_content, to, FadeDuration).From(from).SetEase(Ease::InCubic).SetLink(*this);
}

}  // namespace mornetta
