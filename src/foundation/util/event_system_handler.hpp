/*
 * Puts pointer queries and the input switch behind an interface, so that its users need not reach
 * for the global input themselves. The component keeps no state and forwards each call.
 */
#pragma once

#include "engine/scene/node.hpp"
#include "engine/ui/event_system.hpp"

namespace mornetta {

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;

  virtual PointerEvent GetNewPointerEventData() const = 0;
  virtual bool IsPointerOverObject(int pointer_id) const = 0;
  virtual void DisableInput() = 0;
  virtual void EnableInput() = 0;
};

class EventSystemHandler final : public Component, public IEventSystemHandler {
 public:
  PointerEvent GetNewPointerEventData() const override { return Input().NewPointerEvent(); }
  bool IsPointerOverObject(int pointer_id) const override { return Input().IsPointerOverGraphic(pointer_id); }
  // Calls are not counted here, so disabling and enabling do not nest by themselves.
  void DisableInput() override { Input().SetEnabled(false); }
  void EnableInput() override { Input().SetEnabled(true); }
};

}  // namespace mornetta
