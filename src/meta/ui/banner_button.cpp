#include "meta/ui/banner_button.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace mornetta {

void BannerButton::ShowOpen(bool isOpen) const {
  // A finished challenge or event still opens its screen: its button stays one that can be pressed, in another colour.
  backdrop->SetSprite(isOpen ? "ui/button_green" : "ui/button_blue");
  caption->SetAlpha(1);
}

}  // namespace mornetta
