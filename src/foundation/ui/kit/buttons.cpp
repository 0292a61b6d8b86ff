/*
 * Builds buttons in two layers: an outer node that takes the click and a face below it that
 * carries the picture. A styled button's face holds one row with a hidden icon, a label and, on
 * request, a coin and a price, and the modifiers find these parts by name. While the button is
 * laid out, the label is fitted into what its neighbours leave. The factories at the end only
 * combine styles and modifiers.
 */
#include "foundation/ui/kit/buttons.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "foundation/services/ui_sounds.hpp"
#include "foundation/ui/kit/boxes.hpp"
#include "foundation/ui/kit/labels.hpp"
#include "foundation/ui/kit/theme.hpp"

namespace mornetta {
namespace {

// The lip at the bottom of a button's picture is no part of its top.
constexpr Insets kFaceMargins{.left = 24, .right = 24, .top = 12, .bottom = 28};
// Used both by the row layout and by `LabelRoom`. The two must agree, or the label would be given
// more or less room than there is.
constexpr float kContentGap = 16;
constexpr Vec2 kIconButtonSize{124, 132};

struct ButtonLook {
  std::string_view sprite;
  Color ink;
};

ButtonLook LookOf(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Cream:
      return {"ui/button_cream", Theme::kBrown};
    case ButtonStyle::Gold:
      return {"ui/button_gold", Theme::kBrown};
    case ButtonStyle::Red:
      return {"ui/button_red", Color::White()};
    case ButtonStyle::Blue:
      return {"ui/button_blue", Color::White()};
    case ButtonStyle::Teal:
      return {"ui/button_teal", Color::White()};
    case ButtonStyle::Green:
      break;
  }
  return {"ui/button_green", Color::White()};
}

// Gives the label the room that the icons and the price leave.
class LabelRoom : public Component {
 public:
  explicit LabelRoom(Text& label) : _label(label) {}

 private:
  // Each visible neighbour takes its width and one gap: in a row 400 wide, an icon of 84 leaves
  // 400 - (84 + 16) = 300 for the label. Neighbours are fitted first, so that a price whose text
  // has changed counts with its present width. The result is held at zero when they fill the row
  // by themselves.
  void UpdateLayout() override {
    Vec2 room = GetNode().Size();
    for (Node* part : GetNode().Children()) {
      if (part == &_label->GetNode() || !part->IsActiveSelf()) continue;
      FitToContent(*part);
      room.x -= part->Size().x + kContentGap;
    }
    _label->SetFit(Fit::Both, {std::max(room.x, 0.0F), std::max(room.y, 0.0F)});
  }

  Ref<Text> _label;
};

// Gives the button its click, in a game that has an audio service.
class ClickSound : public Component {
 public:
  // Has to run before `Awake`, which reads the answer. An empty list is a valid case and means a
  // button without sound.
  void SetDependencies(const std::vector<std::shared_ptr<IAudioService>>& audio) { _audible = !audio.empty(); }

 private:
  void Awake() override {
    if (_audible) GetNode().GetOrAdd<UIButtonSound>();
  }

  bool _audible = false;
};

// Only white ink gets a shadow. `Tinted` also stops the label from choosing an ink by its ground,
// as what counts here is the button's own colour.
LabelWidget ButtonText(std::string name, std::string key, Color ink) {
  const auto label = HeadingLabel(std::move(key)).Named(std::move(name)).WithFontSize(Theme::kButtonTextSize);
  if (ink == Color::White()) label.GetText().SetShadow(Theme::kShadow, {0, -3});
  return label.Tinted(ink).Tight();
}

// Greys the face, and later puts back whatever picture it had, which is made ready meanwhile: a button is mostly
// disabled until the player can use it, and then shows its face at once.
std::function<void(bool)> DisabledLook(Image& face, Color ink) {
  // The picture is read at the moment of disabling, so one that was set after the button was built
  // is also put back.
  return [face = Ref(face), ink, enabled = Sprite()](bool disabled) mutable {
    if (disabled) enabled = face->GetSprite();
    disabled ? face->SetSprite("ui/button_disabled").SetNext(enabled) : face->SetSprite(enabled).SetNext(nullptr);
    // Child 0 of the face is the content row, so the price is recoloured along with the label, but
    // texts added to the face beside the row are left alone.
    for (auto* text : face->GetNode().Child(0).GetAllInChildren<Text>())
      text->SetColor(disabled ? Color::White() : ink);
  };
}

}  // namespace

// The face is made the content at once, so everything added later moves with it. No image is put
// on it, and `Face()` needs one: add it before calling that.
ButtonWidget::ButtonWidget(std::string name, Vec2 size) : Chainable(std::move(name), size) {
  SetContent(GetNode().AddChild("Face").Stretch());
  GetNode().Add<Button>().SetFace(Content());
  GetNode().Add<ClickSound>();
}

ButtonWidget::ButtonWidget(std::string name, std::string key, ButtonStyle style)
    : ButtonWidget(std::move(name), Theme::kButtonSize) {
  const ButtonLook look = LookOf(style);
  auto& face = Content().Add<Image>(look.sprite);
  const Box row = Add(Box("Content").Stretched(kFaceMargins));
  // Made hidden and without size just to hold the place before the label. `WithIcon` then fills it
  // in, whatever was called earlier.
  row.Add(Illustration({}, 0).Named("Icon").Hidden());
  row.GetNode().Add<LabelRoom>(row.Add(ButtonText("Label", std::move(key), look.ink)).GetText());
  row.GetNode().Add<RowLayout>(kContentGap);
  GetButton().SetDisabledLook(DisabledLook(face, look.ink));
}

ButtonWidget ButtonWidget::OnClick(std::function<void()> handler) const {
  // The button owns this subscription itself, so whatever the handler captures by reference must
  // live as long as the button.
  GetButton().Own(GetButton().Clicked.Subscribe(std::move(handler)));
  return *this;
}

ButtonWidget ButtonWidget::WithIcon(std::string_view key, float size) const {
  Icon().SetSprite(key).GetNode().SetSize(Vec2(size)).SetActive(true);
  return *this;
}

// Adds straight to the row, since the button's own `Add` would put the pieces on the face, outside
// the layout. The price takes the label's present colour. Call it once: each call adds another
// coin and amount.
ButtonWidget ButtonWidget::WithPrice() const {
  const Widget row(Part("Content"));
  row.Add(Illustration("icons/coin", 68).Named("Coin"));
  row.Add(ButtonText("Price", {}, Label().GetColor()));
  return *this;
}

ButtonWidget ButtonWidget::WithText(std::string text) const {
  // Switches the label on as well, because icon buttons and price buttons without a key have it
  // hidden.
  Label().SetText(std::move(text)).GetNode().SetActive(true);
  return *this;
}

// A button made with a blank face has no content row, so asking it for a label, icon or price ends
// in this exception.
Node& ButtonWidget::Part(std::string_view name) const {
  if (Node* part = Content().Find(name)) return *part;
  throw MissingReferenceException(fmt::format("The button '{}' has no {}.", GetNode().Name(), name));
}

ButtonWidget PrimaryButton(std::string name, std::string key) {
  return {std::move(name), std::move(key), ButtonStyle::Green};
}

ButtonWidget PlainButton(std::string name, std::string key) {
  return {std::move(name), std::move(key), ButtonStyle::Cream};
}

ButtonWidget GoldButton(std::string name, std::string key) {
  return {std::move(name), std::move(key), ButtonStyle::Gold};
}

ButtonWidget DangerButton(std::string name, std::string key) {
  return {std::move(name), std::move(key), ButtonStyle::Red};
}

ButtonWidget VideoButton(std::string name, std::string key) {
  return ButtonWidget(std::move(name), std::move(key), ButtonStyle::Blue).WithIcon("icons/video");
}

ButtonWidget PriceButton(std::string name, std::string key) {
  // Noted before the key is moved away, after which its content can no longer be relied on.
  const bool labelled = !key.empty();
  const ButtonWidget button = PrimaryButton(std::move(name), std::move(key)).WithPrice();
  button.Label().GetNode().SetActive(labelled);
  return button;
}

ButtonWidget IconButton(std::string name, std::string_view iconKey, ButtonStyle style) {
  // The face margins leave 124 - 48 = 76 by 132 - 40 = 92 inside, enough for an icon of 66.
  const auto button = ButtonWidget(std::move(name), {}, style).Sized(kIconButtonSize).WithIcon(iconKey, 66);
  button.Label().GetNode().SetActive(false);
  button.Icon().SetColor(LookOf(style).ink);
  // As round as the picture's corners can be made.
  button.Face().SetSliceScale(2);
  return button;
}

}  // namespace mornetta
