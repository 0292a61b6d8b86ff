#include "meta/ui/banner_button.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace mornetta {

void BannerButton::ShowOpen(bool isOpen) const {
  // Dark enough for the faded caption to be read.
  backdrop->SetSprite(isOpen ? "ui/button_green" : "ui/button_teal");
  caption->SetAlpha(isOpen ? 1 : kClosedCaptionAlpha);
}

}  // namespace mornetta
