#pragma once

#include "engine/scene/node.hpp"

namespace mornetta {

class Image;
class Text;

// The look of the button on a main-menu banner: green while there is something to play, else blue.
struct BannerButton {
  Ref<Image> backdrop;
  Ref<Text> caption;

  void ShowOpen(bool isOpen) const;
};

}  // namespace mornetta
