/*
 * Assembles the shared widgets in their constructors: each adds its child nodes and keeps hold of
 * the parts that must change later. Texts are given as localisation keys. The slide deck also
 * fills in the private fields of its dialog, which then runs the slides by itself.
 */
#include "meta/ui/meta_kit.hpp"

#include <utility>

#include "engine/locale/localization.hpp"
#include "foundation/ui/back_key_button.hpp"
#include "meta/ui/slides_dialog.hpp"

namespace mornetta {

Postcard::Postcard(float size, std::string_view key) : Chainable("Postcard", Vec2(size)) {
  // Negative insets push the shadow past the card's edges, twice as far below (36) as above (18).
  Add(Plate("ui/shadow", Theme::kShadow).Stretched({.left = -26, .right = -26, .top = -18, .bottom = -36}));
  Add(Plate("ui/rounded_small").Stretched());
  // The border grows with the card: a size of 464 leaves 6 + 9.28 = 15.28 on each side.
  _picture = &Add(Illustration(key, size).Stretched(Insets::All(6 + size / 50))).Get<Image>();
}

// Turns the node that this postcard already has; the copy returned points to the same picture.
Postcard Postcard::Tilted(float degrees) const {
  GetNode().SetRotation(degrees);
  return *this;
}

// The picture takes 464 of the height of 580 and the caption 100, which leaves 16 between them.
GalleryTile::GalleryTile(Node& root) {
  postcard.At(Anchor::Top).In(root.SetSize(kSize));
  caption.WithFontSize(42).Sized({kSize.x, 100}).Aligned(Anchor::Top).At(Anchor::Bottom).In(root);
}

BannerLayout::BannerLayout(Node& root, std::string_view iconKey, std::string titleKey) {
  constexpr float kTextLeft = 212;
  const auto plate = Plate("ui/card_header").Stretched().In(root);
  icon = plate.Add(Illustration(iconKey, 144).Named("Icon").At(Anchor::Left, {44, 6}));
  const auto heading = HeadingLabel(std::move(titleKey)).Named("Title").WithFontSize(52).Aligned(Anchor::Left);
  title = plate.Add(heading.Sized({456, 72}).At(Anchor::Left, {kTextLeft, 36}));
  plate.Add(detail.At(Anchor::Left, {kTextLeft, -34}));

  const auto backdrop = plate.Add(Plate("ui/button_green").Sized({272, 124}).At(Anchor::Right, {-40, 4}));
  const auto caption = HeadingLabel().Named("Action").WithFontSize(52).Tinted(Color::White());
  // The larger bottom inset lifts the caption 9 units above the middle of the button.
  button = {backdrop, backdrop.Add(caption.Stretched({.left = 20, .right = 20, .top = 10, .bottom = 28}))};
  button.caption->SetWrap(false);
}

// The size starts at zero because the row layout fits it to the contents in both directions.
RewardChip::RewardChip(float iconSize) : Chainable("Reward", {0, 0}) {
  GetNode().Add<RowLayout>(12.0F).SetFit(Fit::Both);
  Add(Illustration({}, iconSize).Named("Booster"));
  Add(HeadingLabel().Named("Count").WithFontSize(iconSize * 0.55F).WithText(Localize("event_reward_count")));
}

SlideDeck::SlideDeck(SlidesDialog& dialog, std::string titleKey, std::string continueKey, std::string okKey)
    : _dialog(dialog) {
  const DialogCard card(dialog, std::move(titleKey));
  // Leaving early is allowed; the slides then come again the next time.
  card.AddCloseButton().OnClick(dialog, &UiDialog::Cancel).GetNode().Add<BackKeyButton>();
  card.Add(_slides);
  card.Add(_dots);
  // "Continue" is no lasting label: the dialog sets the text from the two keys below whenever it
  // shows a slide.
  dialog._buttonText = card.Add(PrimaryButton("Continue").OnClick(dialog, &SlidesDialog::Continue)).Label();
  dialog._buttonContinueTextKey = std::move(continueKey);
  dialog._buttonOkTextKey = std::move(okKey);
}

// Slides start hidden until the dialog shows one. Each adds one node and one dot, because
// `ShowSlide` uses the same index for both lists.
Box SlideDeck::AddSlide(std::string textKey) const {
  const auto slide = _slides.Add(Box("Slide").Stretched().Hidden());
  _dialog._slides.push_back(slide);
  _dialog._paginatorCircles.push_back(_dots.Add(PageDot().Tinted(Theme::kLightTeal)));
  slide.Add(BodyLabel(std::move(textKey)).Stretched({.top = kPictureSize.y + 20}));
  const auto picture = slide.Add(Box("Illustration", kPictureSize).At(Anchor::Top));
  picture.Add(Plate("ui/panel_inset").Stretched());
  return picture;
}

}  // namespace mornetta
