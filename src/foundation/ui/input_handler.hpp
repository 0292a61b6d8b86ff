#pragma once

#include <utility>

#include "engine/scene/node.hpp"
#include "engine/ui/event_system.hpp"

namespace mornetta {

// The one switch for all pointer input. Suspensions are not counted: any release turns input on again.
class InputHandler final : public Component {
 public:
  // Keeps input off until it is disposed or goes out of scope.
  class [[nodiscard]] InputSuspendedImpl {
   public:
    explicit InputSuspendedImpl(InputHandler& inputHandler) : _inputHandler(inputHandler) {
      inputHandler.DisableInput();
    }
    InputSuspendedImpl(InputSuspendedImpl&& other) noexcept
        : _inputHandler(other._inputHandler), _held(std::exchange(other._held, false)) {}
    ~InputSuspendedImpl() {
      if (_held) Dispose();
    }

    void Dispose() {
      _held = false;
      if (_inputHandler) _inputHandler->EnableInput();
    }

   private:
    Ref<InputHandler> _inputHandler;
    bool _held = true;
  };

  bool Enabled() const { return Input().IsEnabled(); }
  void DisableInput() { Input().SetEnabled(false); }
  void EnableInput() { Input().SetEnabled(true); }
  InputSuspendedImpl InputSuspended() { return InputSuspendedImpl(*this); }

  Node* CurrentSelectedObject() const { return Input().Selected(); }
  void SetSelectedObject(Ref<Node> object) { Input().SetSelected(std::move(object)); }
  bool IsPointerOverObject(int pointerId = EventSystem::kPrimaryPointer) const {
    return Input().IsPointerOverGraphic(pointerId);
  }
};

}  // namespace mornetta
