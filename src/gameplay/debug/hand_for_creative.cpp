/*
 * Draws a hand that follows the pointer in place of the cursor. Update polls the input each frame
 * and passes it to the press, drag and release handlers. A press shows the hand, and a release
 * starts a coroutine that hides it half a second later. The setting is kept in the player
 * preferences and can be switched by a signal while the component is enabled.
 */
#include "gameplay/debug/hand_for_creative.hpp"

#include "engine/core/ambient.hpp"
#include "engine/ports/cursor.hpp"
#include "engine/scene/animator.hpp"
#include "engine/scene/camera.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/signals/cheat_signals.hpp"
#include "foundation/util/project_utils.hpp"

namespace mornetta {

void HandForCreative::OnEnable() {
  _isHandEnabled = PlayerPrefsUtils::GetBool(HandEnabledKey);
  _handAnimator->GetNode().SetActive(true);
  Deactivate();
  _handAnimator->SetTrigger("ClickIdle");
  // Held in a member so that OnDisable can end it, since each OnEnable subscribes anew.
  _switching = _signalBus->Subscribe<EnableHand>([this](const EnableHand& signal) {
    PlayerPrefsUtils::SetBool(HandEnabledKey, signal.IsEnabled);
    _isHandEnabled = signal.IsEnabled;
    // Update does nothing once the hand is off, so no later release would bring the cursor back.
    if (!_isHandEnabled) ShowCursor(true);
  });
}

void HandForCreative::OnDisable() {
  _switching.Reset();
  ShowCursor(true);
}

void HandForCreative::ShowCursor(bool visible) const {
  if (auto* cursor = Ambient<ICursor>::Find(); cursor && _hideCursor) cursor->SetVisible(visible);
}

void HandForCreative::Update() {
  if (!_isHandEnabled) return;
  const PointerEvent event = Input().NewPointerEvent();
  Input().WasPointerPressed() ? OnPointerDown(event) : OnDrag(event);
  if (Input().WasPointerReleased()) OnPointerUp(event);
}

void HandForCreative::OnPointerDown(const PointerEvent& event) {
  if (_isHandEnabled && !_handAnimator->GetNode().IsActiveSelf()) {
    _handAnimator->GetNode().SetActive(true);
    _handAnimator->SetTrigger("Click");
    ShowCursor(false);
  }
  OnDrag(event);
}

void HandForCreative::OnDrag(const PointerEvent& event) {
  // Converts screen pixels to canvas units: with a scale factor of 2, a pointer at x = 300 puts
  // the hand at 150.
  if (_isHandEnabled) _handAnimator->GetNode().SetAnchoredPosition(event.position / Canvas::ScaleFactor());
}

void HandForCreative::OnPointerUp(const PointerEvent&) {
  if (_isHandEnabled) Deactivate();
}

void HandForCreative::Deactivate() {
  // Only one Hide runs at a time. The member starts out as a completed task, so the first call
  // gets through.
  if (_hiding.IsCompleted()) _hiding = Hide();
}

Task<> HandForCreative::Hide() {
  _handAnimator->SetTrigger("Up");
  co_await Delay(0.5s, DestroyToken());
  _handAnimator->GetNode().SetActive(false);
  ShowCursor(true);
}

}  // namespace mornetta
