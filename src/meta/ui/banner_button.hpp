#pragma once

#include "engine/scene/node.hpp"

namespace mornetta {

class Image;
class Text;

// The look of the button on a main-menu banner: lit while there is something to play, else dull.
struct BannerButton {
  static constexpr float kClosedCaptionAlpha = 0.6F;

  Ref<Image> backdrop;
  Ref<Text> caption;

  void ShowOpen(bool isOpen) const;
};

}  // namespace mornetta
