/*
 * Lays out a screen's root as a full-size backdrop with a safe area over it, and in that a frame
 * which scales down when room is short. The frame is the content, so a screen's pieces keep to
 * reference units.
 */
#include "foundation/ui/kit/screen_frame.hpp"

#include <algorithm>

#include "foundation/ui/kit/boxes.hpp"
#include "foundation/ui/kit/labels.hpp"

namespace mornetta {
namespace {

// Where a notch leaves less than the reference frame, everything is drawn a little smaller.
class ReferenceArea : public Component {
  void OnEnable() override { UpdateLayout(); }
  void UpdateLayout() override {
    const Vec2 room = GetNode().Parent()->Size();
    // If the room is 0.9 of the reference width and high enough, the scale is 0.9 and the height
    // is divided by it, so that the scaled frame still fills the room from top to bottom.
    const float scale = std::min({room.x / kReferenceSize.x, room.y / kReferenceSize.y, 1.0F});
    // A parent without a size yet would give zero here, and a division by it.
    if (scale > 0) GetNode().SetScale(scale).SetSize({kReferenceSize.x, room.y / scale});
  }
};

}  // namespace

ScreenFrame::ScreenFrame(Node& root, FrameBackdrop backdrop) : Widget(root.Stretch()) {
  if (backdrop != FrameBackdrop::None) {
    auto& image = root.AddChild("Backdrop").Stretch().Add<Image>();
    backdrop == FrameBackdrop::Dim ? image.SetColor(Theme::kDim)
                                   : image.SetSprite("ui/background").SetMode(ImageMode::Cover);
    // Keeps touches from reaching what lies behind the screen.
    image.SetRaycastTarget(true);
  }
  Node& safeArea = root.AddChild("Safe Area").Stretch();
  safeArea.Add<SafeArea>();
  SetContent(safeArea.AddChild("Frame").SetSize(kReferenceSize));
  Content().Add<ReferenceArea>();
}

TitleBar::TitleBar(std::string titleKey) : Chainable("Title Bar", {0, 0}) {
  // The width of a button with its margin and gap, kept free on both sides so that the title stays
  // centred.
  constexpr float kSide = Theme::kMargin + Theme::kTouchSize + Theme::kGap;
  GetNode().StretchTop(0, Theme::kTitleBarHeight);
  Add(TitleLabel(std::move(titleKey)).Stretched({.left = kSide, .right = kSide, .top = 28, .bottom = 44}));
}

ButtonWidget TitleBar::AddBackButton(std::string name) const {
  return Add(IconButton(std::move(name), "icons/back").At(Anchor::Left, {Theme::kMargin, 0}));
}

}  // namespace mornetta
