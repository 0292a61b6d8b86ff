/*
 * Builds the pieces that guide the player: a veil with a hole in it, and a bubble with a picture
 * and a message.
 */
#include "gameplay/hud/guide_widgets.hpp"

#include <utility>

#include "foundation/ui/kit/kit.hpp"

namespace mornetta {
namespace {

constexpr Color kVeil = Color::Rgb(0x03161A, 0.62F);
// Beyond the edge of any window.
constexpr float kFar = 12000;

}  // namespace

Box Spotlight(bool catchesTouches) {
  const Box hole("Spotlight");
  hole.GetNode().Add<Image>("ui/spotlight", kVeil);
  const auto veil = [&](Vec2 anchorMin, Vec2 anchorMax, Vec2 min, Vec2 max) {
    Node& side = hole.GetNode().AddChild("Veil").SetAnchors(anchorMin, anchorMax).SetOffsets(min, max);
    side.Add<Image>(kVeil).SetRaycastTarget(catchesTouches);
  };
  // The upper and lower veils run the full width and take the corners, while the side ones are
  // just as tall as the hole. They must not overlap: two layers at 0.62 would dim to 1 - 0.38 *
  // 0.38, about 0.86, and show as darker patches.
  veil(Anchor::TopLeft, Anchor::TopRight, {-kFar, 0}, {kFar, kFar});
  veil(Anchor::BottomLeft, Anchor::BottomRight, {-kFar, -kFar}, {kFar, 0});
  veil(Anchor::BottomLeft, Anchor::TopLeft, {-kFar, 0}, {0, 0});
  veil(Anchor::BottomRight, Anchor::TopRight, {0, 0}, {kFar, 0});
  return hole;
}

SpeechBubble::SpeechBubble(std::string textKey, std::string_view picture) : Chainable("Bubble", {1020, kHeight}) {
  GetNode().Add<Paper>(Ground::Cream);
  // Later plates cover earlier ones: the gold one is 6 larger on each side than the white, which
  // leaves a gold rim.
  Add(Plate("ui/shadow", Theme::kDim).Stretched({.left = -30, .right = -30, .top = -22, .bottom = -42}));
  Add(Plate("ui/bubble", Theme::kGold).Stretched(Insets::All(-6)));
  Add(Plate("ui/bubble", Color::White()).Stretched());
  const Box row = Add(WideRow(16).Stretched({.left = 14, .right = 26}));
  row.Add(Illustration(picture, 170));
  row.Add(BodyLabel(std::move(textKey))
              .Named("Message")
              .WithFontSize(44)
              .Aligned(Anchor::Left)
              .Sized({0, kHeight - 20})
              .Flexible());
  // This comes last, so that the row itself lands in the bubble and later additions land in the
  // row.
  SetContent(row.GetNode());
}

}  // namespace mornetta
