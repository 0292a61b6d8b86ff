#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/ui/kit/widget.hpp"

namespace mornetta {

enum class ButtonStyle { Green, Cream, Gold, Red, Blue, Teal };

// A button, named after the operation that it calls. `Add` puts pieces on its face, which dips when it is pressed.
class ButtonWidget : public Chainable<ButtonWidget> {
 public:
  // With a blank face: for something of your own that is tapped.
  ButtonWidget(std::string name, Vec2 size);
  // An empty key leaves the label to be set at run time.
  ButtonWidget(std::string name, std::string key, ButtonStyle style);

  // The method may be a routine. The button stops calling it when its object is destroyed.
  template <std::derived_from<Object> Owner, class Method>
  ButtonWidget OnClick(Owner& owner, Method method) const {
    owner.Own(GetButton().Clicked.Subscribe(&owner, method));
    return *this;
  }
  ButtonWidget OnClick(std::function<void()> handler) const;

  // Before the label.
  ButtonWidget WithIcon(std::string_view key, float size = 84) const;
  // A coin and an amount after the label.
  ButtonWidget WithPrice() const;
  ButtonWidget WithText(std::string text) const;

  Button& GetButton() const { return GetNode().Require<Button>(); }
  Image& Face() const { return Content().Require<Image>(); }
  Text& Label() const { return Part("Label").Require<Text>(); }
  // Its node is inactive until there is an icon.
  Image& Icon() const { return Part("Icon").Require<Image>(); }
  Text& Price() const { return Part("Price").Require<Text>(); }

 private:
  Node& Part(std::string_view name) const;
};

ButtonWidget PrimaryButton(std::string name, std::string key = {});
ButtonWidget PlainButton(std::string name, std::string key = {});
ButtonWidget GoldButton(std::string name, std::string key = {});
ButtonWidget DangerButton(std::string name, std::string key = {});
// Plays an advert for a reward.
ButtonWidget VideoButton(std::string name, std::string key = {});
// Costs coins: set `Price()`.
ButtonWidget PriceButton(std::string name, std::string key = {});
// For the white icons.
ButtonWidget IconButton(std::string name, std::string_view iconKey, ButtonStyle style = ButtonStyle::Teal);

}  // namespace mornetta
