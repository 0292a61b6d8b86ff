/*
 * Adds the gameplay column and places nodes in its bands.
 */
#include "gameplay/views/play_area.hpp"

#include "foundation/ui/kit/screen_frame.hpp"

namespace mornetta::PlayArea {

Node& AddColumn(Node& screen) { return ScreenFrame(screen.AddChild("Play Area"), FrameBackdrop::None).Content(); }

Node& Place(Node& node, Band band, float margin) {
  // Anchoring at the drift puts that share of extra height above the band: `kBoard` is centred 11
  // below the middle.
  const Vec2 anchor{0.5F, 1 - band.drift};
  const float middle = band.top + band.height / 2;
  return node.SetAnchors(anchor, anchor)
      .SetPivot(Anchor::Center)
      .SetAnchoredPosition({0, band.drift * kReferenceSize.y - middle})
      .SetSizeDelta({kWidth - 2 * margin, band.height});
}

}  // namespace mornetta::PlayArea
