#pragma once

#include <string>

#include "foundation/ui/kit/buttons.hpp"

namespace mornetta {

enum class FrameBackdrop { Ground, Dim, None };

// Makes a component's node fill the screen. `Add` puts pieces into a centred area within the safe area that is always
// 1080 wide and at least 1920 high. A backdrop covers the whole window and catches touches.
class ScreenFrame : public Widget {
 public:
  explicit ScreenFrame(Node& root, FrameBackdrop backdrop = FrameBackdrop::Ground);
  explicit ScreenFrame(Component& screen, FrameBackdrop backdrop = FrameBackdrop::Ground)
      : ScreenFrame(screen.GetNode(), backdrop) {}
};

// Lies along the top of a frame, `Theme::kTitleBarHeight` high, with room for a button on either side.
class TitleBar : public Chainable<TitleBar> {
 public:
  explicit TitleBar(std::string titleKey = {});

  Text& Title() const { return Get<Text>(); }
  ButtonWidget AddBackButton(std::string name) const;
};

}  // namespace mornetta
