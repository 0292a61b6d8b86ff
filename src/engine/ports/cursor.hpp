#pragma once

namespace mornetta {

// The system's mouse cursor. Only a platform that has one binds it, as an `Ambient`.
class ICursor {
 public:
  virtual ~ICursor() = default;

  virtual void SetVisible(bool visible) = 0;
};

}  // namespace mornetta
