#pragma once

#include <vector>

#include "engine/scene/node.hpp"

namespace mornetta {

// The sides of its node that a component sizes to its content.
enum class Fit { None, Width, Height, Both };

constexpr bool FitsWidth(Fit fit) { return fit == Fit::Width || fit == Fit::Both; }
constexpr bool FitsHeight(Fit fit) { return fit == Fit::Height || fit == Fit::Both; }

// A component that may size its own node. A layout asks before it reads the size, so any nesting settles in one pass.
// The component makes itself known by overriding `AsSelfSizing`.
struct ISelfSizing {
  virtual ~ISelfSizing() = default;
  // No layout imposes a size on these sides.
  virtual Fit GetFit() const = 0;
  virtual void FitToContent() = 0;
};

void FitToContent(Node& node);

// How a child takes part in its parent's layout.
class LayoutElement final : public Component {
 public:
  bool IsIgnored() const { return _ignored; }
  LayoutElement& SetIgnored(bool ignored = true);
  // In a row or column: its share of the length that the other children leave over.
  float Flexibility() const { return _flexibility; }
  LayoutElement& SetFlexible(float share = 1);

 private:
  bool _ignored = false;
  float _flexibility = 0;
};

// Places the active children of its node. They keep their own sizes unless the layout says otherwise.
class LayoutGroup : public Component, public ISelfSizing {
 public:
  const Insets& Padding() const { return _padding; }
  LayoutGroup& SetPadding(Insets padding);
  // One of the `Anchor` points.
  Vec2 Alignment() const { return _alignment; }
  LayoutGroup& SetAlignment(Vec2 alignment);
  Fit GetFit() const final { return _fit; }
  LayoutGroup& SetFit(Fit fit);

  // The room that the children took when last laid out, with the padding.
  Vec2 PreferredSize() const { return _preferredSize; }
  void FitToContent() final;
  ISelfSizing* AsSelfSizing() final { return this; }

 protected:
  explicit LayoutGroup(Vec2 alignment = Anchor::TopLeft) : _alignment(alignment) {}

  // Places the children, and returns the room that they take without the padding.
  virtual Vec2 Arrange(const std::vector<Node*>& children) = 0;

  // The node's size less the padding.
  Vec2 InnerSize() const;
  // Where the alignment puts a block of this size: rightwards and downwards from the node's top left corner.
  Vec2 AlignedCorner(Vec2 size) const;
  // Anchors the child to the node's top left corner and puts its own there, `corner` to the right and down.
  static void PlaceChild(Node& child, Vec2 corner);

 private:
  void UpdateLayout() final { FitToContent(); }
  std::vector<Node*> LayoutChildren() const;

  Insets _padding;
  Vec2 _alignment;
  Fit _fit = Fit::None;
  Vec2 _preferredSize{0};
};

// Children one after another along an axis.
class LinearLayout : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  LinearLayout& SetSpacing(float spacing);
  // The children get the whole height of a row, or the whole width of a column.
  LinearLayout& SetExpandAcross(bool expand = true);
  // A child that is scaled down takes less room along the axis.
  LinearLayout& SetUseChildScale(bool use = true);

 protected:
  LinearLayout(int axis, float spacing, Vec2 alignment) : LayoutGroup(alignment), _axis(axis), _spacing(spacing) {}

 private:
  Vec2 Arrange(const std::vector<Node*>& children) override;
  float LengthOf(const Node& child) const;
  void SizeChildren(const std::vector<Node*>& children) const;

  int _axis;
  float _spacing;
  bool _expandAcross = false;
  bool _useChildScale = false;
};

class RowLayout final : public LinearLayout {
 public:
  explicit RowLayout(float spacing = 0, Vec2 alignment = Anchor::Center) : LinearLayout(0, spacing, alignment) {}
};

class ColumnLayout final : public LinearLayout {
 public:
  explicit ColumnLayout(float spacing = 0, Vec2 alignment = Anchor::Top) : LinearLayout(1, spacing, alignment) {}
};

// Children of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  // With no column count, as many columns as fit.
  explicit GridLayout(Vec2 cellSize = {100, 100}, Vec2 spacing = {0, 0}, int columns = 0)
      : _cellSize(cellSize), _spacing(spacing), _columns(columns) {}

  Vec2 CellSize() const { return _cellSize; }
  GridLayout& SetCellSize(Vec2 size);
  Vec2 Spacing() const { return _spacing; }
  GridLayout& SetSpacing(Vec2 spacing);
  int Columns() const { return _columns; }
  GridLayout& SetColumns(int columns);

 private:
  Vec2 Arrange(const std::vector<Node*>& children) override;

  Vec2 _cellSize;
  Vec2 _spacing;
  int _columns;
};

// Keeps its node on the part of a screen-filling parent that no notch or system bar covers.
class SafeArea final : public Component {
  void OnEnable() override { UpdateLayout(); }
  void UpdateLayout() override;
};

}  // namespace mornetta
