#pragma once

#include "engine/scene/node.hpp"
#include "engine/ui/screen_fit.hpp"

namespace mornetta {

enum class ScreenEdge {
  Top = 1,
  Bottom = 2,
  Left = 4,
  Right = 8,
  TopLeft = 5,
  TopRight = 9,
  BottomLeft = 6,
  BottomRight = 10
};

enum class ScreenEdgeFlags { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8 };

constexpr ScreenEdgeFlags operator|(ScreenEdgeFlags a, ScreenEdgeFlags b) {
  return static_cast<ScreenEdgeFlags>(static_cast<int>(a) | static_cast<int>(b));
}

// Keeps the chosen anchors of its node on the edges of the safe area. The parent must fill the screen.
class SafeAreaAnchors final : public Component {
 public:
  explicit SafeAreaAnchors(ScreenEdgeFlags edges = ScreenEdgeFlags::None) : _edges(edges) {}

 private:
  void Start() override { UpdateLayout(); }
  void UpdateLayout() override;

  ScreenEdgeFlags _edges;
};

// Keeps its node moved away from an edge or corner by the margin there.
class SafeAreaPosition final : public Component {
 public:
  explicit SafeAreaPosition(ScreenEdge edge = ScreenEdge::Top);

 private:
  void Start() override { UpdateLayout(); }
  void UpdateLayout() override;

  ScreenEdgeFlags _edges;
  Vec2 _shift{0};
};

}  // namespace mornetta
