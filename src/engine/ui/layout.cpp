/*
 * Sizes and places the children of layout nodes. `LayoutGroup::FitToContent` gathers the children
 * that take part, has the subclass's `Arrange` place them, and then fits its own node to the room
 * they took. A row or column first asks its children to fit themselves, so nested groups settle
 * from the inside out. Corners are measured rightwards and downwards from the node's top left, and
 * `PlaceChild` alone turns them into anchored positions with y up.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/ui/screen_fit.hpp"

namespace mornetta {
namespace {

Vec2 Total(const Insets& insets) { return {insets.left + insets.right, insets.top + insets.bottom}; }

// Leaves out a side that the child fits to its own content, or the two would overwrite each
// other's size.
void ImposeLength(Node& node, int axis, float length) {
  const auto* sizing = node.SelfSizing();
  const Fit fit = sizing ? sizing->GetFit() : Fit::None;
  if (axis == 0 && !FitsWidth(fit)) node.SetWidth(length);
  if (axis == 1 && !FitsHeight(fit)) node.SetHeight(length);
}

float FlexibilityOf(const Node& node) {
  const auto* element = node.Get<LayoutElement>();
  return element ? element->Flexibility() : 0;
}

}  // namespace

void FitToContent(Node& node) {
  if (auto* sizing = node.SelfSizing()) sizing->FitToContent();
}

LayoutElement& LayoutElement::SetIgnored(bool ignored) {
  Change(_ignored, ignored);
  return *this;
}

LayoutElement& LayoutElement::SetFlexible(float share) {
  Change(_flexibility, share);
  return *this;
}

LayoutGroup& LayoutGroup::SetPadding(Insets padding) {
  Change(_padding, padding);
  return *this;
}

LayoutGroup& LayoutGroup::SetAlignment(Vec2 alignment) {
  Change(_alignment, alignment);
  return *this;
}

LayoutGroup& LayoutGroup::SetFit(Fit fit) {
  Change(_fit, fit);
  return *this;
}

void LayoutGroup::FitToContent() {
  if (!IsEnabled()) return;
  Node& node = GetNode();
  const auto children = LayoutChildren();
  const Vec2 before = node.Size();
  // `Arrange` leaves out the padding. With no children it returns zero, so a fitted node shrinks
  // to its padding.
  _preferredSize = Arrange(children) + Total(_padding);
  if (FitsWidth(_fit)) node.SetWidth(_preferredSize.x);
  if (FitsHeight(_fit)) node.SetHeight(_preferredSize.y);
  // The alignment was worked out for the old size.
  if (node.Size() != before) Arrange(children);
}

Vec2 LayoutGroup::InnerSize() const { return GetNode().Size() - Total(_padding); }

// The alignment has y up and the corner y down, hence `1 - y`. A block of 40 in an inner width of
// 100, aligned at 0.5, starts 30 after the padding; one that is too large starts before it.
Vec2 LayoutGroup::AlignedCorner(Vec2 size) const {
  return Vec2(_padding.left, _padding.top) + (InnerSize() - size) * Vec2(_alignment.x, 1 - _alignment.y);
}

void LayoutGroup::PlaceChild(Node& child, Vec2 corner) {
  // Read before the anchors change, since the size of a stretched child depends on them. With a
  // centred pivot, a 40 by 20 child at corner (10, 5) gets the position (30, -15).
  const Vec2 size = child.Size();
  const Vec2 pivot = child.Pivot();
  child.SetAnchors(Anchor::TopLeft, Anchor::TopLeft)
      .SetSizeDelta(size)
      .SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
}

std::vector<Node*> LayoutGroup::LayoutChildren() const {
  auto children = GetNode().Children();
  std::erase_if(children, [](const Node* child) {
    const auto* element = child->Get<LayoutElement>();
    return !child->IsActiveSelf() || (element && element->IsIgnored());
  });
  return children;
}

LinearLayout& LinearLayout::SetSpacing(float spacing) {
  Change(_spacing, spacing);
  return *this;
}

LinearLayout& LinearLayout::SetExpandAcross(bool expand) {
  Change(_expandAcross, expand);
  return *this;
}

LinearLayout& LinearLayout::SetUseChildScale(bool use) {
  Change(_useChildScale, use);
  return *this;
}

float LinearLayout::LengthOf(const Node& child) const {
  return child.Size()[_axis] * (_useChildScale ? child.Scale()[_axis] : 1);
}

void LinearLayout::SizeChildren(const std::vector<Node*>& children) const {
  const int across = 1 - _axis;
  // One spacing extra, because the loop takes one off for each child though there is one gap
  // fewer. With a length of 300, spacing 10, a fixed child of 80 and shares of 1 and 3, the spare
  // 310 - 90 - 10 - 10 = 200 is split into 50 and 150.
  float spare = InnerSize()[_axis] + _spacing;
  float shares = 0;
  for (Node* child : children) {
    // Comes before the child fits itself, so that its content is laid out at the imposed width or
    // height.
    if (_expandAcross) ImposeLength(*child, across, InnerSize()[across]);
    const float share = FlexibilityOf(*child);
    // A flexible child has to wait for the second loop, where its length is known.
    if (share <= 0) mornetta::FitToContent(*child);
    spare -= _spacing + (share > 0 ? 0 : LengthOf(*child));
    shares += share;
  }
  if (shares <= 0) return;
  for (Node* child : children) {
    const float share = FlexibilityOf(*child);
    if (share <= 0) continue;
    // When the fixed children overflow, `spare` is negative and the flexible ones get length 0.
    ImposeLength(*child, _axis, std::max(spare, 0.0F) * share / shares);
    mornetta::FitToContent(*child);
  }
}

Vec2 LinearLayout::Arrange(const std::vector<Node*>& children) {
  if (children.empty()) return {0, 0};
  SizeChildren(children);

  const int across = 1 - _axis;
  Vec2 extent{0, 0};
  // Starts one spacing short, so three children of 50 with spacing 10 make 170, without a gap
  // after the last.
  extent[_axis] = -_spacing;
  for (const Node* child : children) {
    extent[_axis] += LengthOf(*child) + _spacing;
    extent[across] = std::max(extent[across], child->Size()[across]);
  }

  float position = AlignedCorner(extent)[_axis];
  for (Node* child : children) {
    // A child is scaled about its pivot, which moves its leading edge.
    const float pivot = _axis == 0 ? child->Pivot().x : 1 - child->Pivot().y;
    Vec2 corner = AlignedCorner(child->Size());
    // A child 100 wide at scale 0.5 with a centred pivot is placed 25 earlier, so its visible edge
    // lands on `position`.
    corner[_axis] = position - (child->Size()[_axis] - LengthOf(*child)) * pivot;
    PlaceChild(*child, corner);
    position += LengthOf(*child) + _spacing;
  }
  return extent;
}

GridLayout& GridLayout::SetCellSize(Vec2 size) {
  Change(_cellSize, size);
  return *this;
}

GridLayout& GridLayout::SetSpacing(Vec2 spacing) {
  Change(_spacing, spacing);
  return *this;
}

GridLayout& GridLayout::SetColumns(int columns) {
  Change(_columns, columns);
  return *this;
}

Vec2 GridLayout::Arrange(const std::vector<Node*>& children) {
  if (children.empty()) return {0, 0};
  const Vec2 step = _cellSize + _spacing;
  // The last column needs no gap after it, so one spacing is added: a width of 320 holds three
  // cells of 100 with spacing 10. The 0.01 absorbs rounding, and the lower bound on the step
  // prevents a division by zero.
  const int fitting = static_cast<int>((InnerSize().x + _spacing.x + 0.01F) / std::max(step.x, 1.0F));
  const int columns = _columns > 0 ? _columns : std::max(fitting, 1);
  const int count = static_cast<int>(children.size());
  // The rows are rounded up: seven children in three columns take (7 + 2) / 3 = 3 rows.
  const Vec2 extent = Vec2(columns, (count + columns - 1) / columns) * step - _spacing;

  const Vec2 corner = AlignedCorner(extent);
  for (int index = 0; index < count; ++index) {
    for (const int axis : {0, 1}) ImposeLength(*children[index], axis, _cellSize[axis]);
    PlaceChild(*children[index], corner + Vec2(index % columns, index / columns) * step);
  }
  return extent;
}

void SafeArea::UpdateLayout() {
  // With an empty safe area there are no anchors to set, and the node keeps those it has.
  if (const auto safe = SafeAreaUtilities::Anchors()) GetNode().SetAnchors(safe->Min(), safe->Max());
}

}  // namespace mornetta
