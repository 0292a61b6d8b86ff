#pragma once

#include "engine/scene/node.hpp"

// The bands of the gameplay screen, top to bottom, in a column that is centred in the safe area. On a tall phone they
// drift apart to share the extra height.
namespace mornetta::PlayArea {

inline constexpr float kWidth = 1080;
// From the column's sides to the clue rows and the dock.
inline constexpr float kMargin = 30;
inline constexpr float kClueRowHeight = 120;
inline constexpr Vec2 kDockedTileSize{164, 148};

struct Band {
  float top;  // below the top edge, in a column 1920 high
  float height;
  float drift;  // the share of any further height that goes above the band
};

inline constexpr Band kTopBar{0, 150, 0};
inline constexpr Band kClues{150, 3 * kClueRowHeight, 0.25F};
inline constexpr Band kBoard{512, 918, 0.5F};
inline constexpr Band kDock{1434, 176, 0.7F};
inline constexpr Band kControls{1610, 170, 0.9F};
// Stays free for the advert banner.
inline constexpr Band kBanner{1780, 140, 1};

// The column, within the safe area of a node that covers the screen.
Node& AddColumn(Node& screen);
// Gives a child of the column the band's place and the column's width, less a margin on both sides.
Node& Place(Node& node, Band band, float margin = 0);

}  // namespace mornetta::PlayArea
