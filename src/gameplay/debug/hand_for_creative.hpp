#pragma once

#include <string_view>

#include "engine/scene/node.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

class Animator;
class SignalBus;
struct PointerEvent;

// For screen recordings: draws a hand wherever the player touches.
class HandForCreative final : public Component {
 public:
  static constexpr std::string_view HandEnabledKey = "HAND_ENABLED";

  void SetDependencies(SignalBus& signalBus) { _signalBus = signalBus; }

  void OnPointerDown(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnPointerUp(const PointerEvent& event);
  // Lifts the hand, and hides it a moment later.
  void Deactivate();

 private:
  friend void BuildHandForCreative(HandForCreative& overlay);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void ShowCursor(bool visible) const;
  Task<> Hide();

  Ref<Animator> _handAnimator;
  bool _hideCursor = false;  // only while the hand shows: between touches the cursor is needed to aim
  Injected<SignalBus> _signalBus;
  bool _isHandEnabled = true;
  Task<> _hiding = CompletedTask();
  Subscription _switching;
};

void BuildHandForCreative(HandForCreative& overlay);

}  // namespace mornetta
