/*
 * Builds a dialog as nested nodes: a dimmed screen frame, a stage inside it, and a cream panel on
 * the stage. The card is the content, so the header, the close button and the caller's items all
 * go into it and move and scale with it.
 */
#include "foundation/ui/kit/dialog_card.hpp"

#include <algorithm>

#include "engine/tween/shortcuts.hpp"

namespace mornetta {
namespace {

constexpr Vec2 kHeaderSize{680, 150};
// How far the header rises above the card.
constexpr float kHeaderRise = 62;
constexpr float kSidePadding = (DialogCard::kWidth - DialogCard::kContentWidth) / 2;

// Sits above the card: pops it in, and keeps it on the screen.
class CardStage : public Component {
  Node& Card() const { return GetNode().Child(0); }

  // Animates the card's scale, while the layout below sets the stage's. On one node the two would
  // overwrite each other.
  void Start() override { TweenScale(Card(), Vec2(1), 280ms).From(Vec2(0.82F)).SetEase(Ease::OutBack).SetUnscaled(); }
  void UpdateLayout() override {
    FitToContent(Card());
    // The header rises only at the top, but its room is counted at both ends. If 2000 is needed
    // and the parent is 1800 high, the stage is scaled to 0.9; it is never enlarged.
    const float needed = Card().Size().y + 2 * (kHeaderRise + Theme::kMargin);
    GetNode().SetScale(std::min(GetNode().Parent()->Size().y / needed, 1.0F));
  }
};

}  // namespace

DialogCard::DialogCard(Node& root, std::string titleKey) : Widget(root) {
  const Box stage = ScreenFrame(root, FrameBackdrop::Dim).Add(Box("Stage"));
  const Box card = stage.Add(Panel(PanelStyle::Cream).Named("Card").Wide(kWidth));
  card.Padded({.left = kSidePadding, .right = kSidePadding, .top = 132, .bottom = 88});
  stage.GetNode().Add<CardStage>();
  SetContent(card.GetNode());

  const auto header = Add(Plate("ui/card_header").Named("Header").Sized(kHeaderSize).At(Anchor::Top, {0, kHeaderRise}));
  const auto title = TitleLabel(std::move(titleKey)).WithFontSize(66).Tinted(Theme::kCream);
  _title = &header.Add(title.Stretched({.left = 44, .right = 44, .top = 18, .bottom = 32})).GetText();
}

ButtonWidget DialogCard::AddCloseButton(std::string name) const {
  return Add(IconButton(std::move(name), "icons/close", ButtonStyle::Red).At(Anchor::TopRight, {10, 46}));
}

}  // namespace mornetta
