#pragma once

#include "engine/core/ambient.hpp"
#include "engine/ports/cursor.hpp"

namespace mornetta {

// The cursor over the game's window, and the current one for as long as it lives.
class DesktopCursor : public ICursor {
 public:
  void SetVisible(bool visible) override;

 private:
  Ambient<ICursor> _current{*this};
};

}  // namespace mornetta
