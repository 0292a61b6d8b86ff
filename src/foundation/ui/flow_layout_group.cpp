/*
 * Lays children out from left to right in rows that wrap at the inner width: Arrange finds where
 * each row ends, PlaceRow positions it and returns its height, and the next row starts below that.
 */
#include "foundation/ui/flow_layout_group.hpp"

#include <algorithm>

namespace mornetta {

FlowLayoutGroup& FlowLayoutGroup::SetJustify(bool justify, float maxHorizontalSpacing) {
  Change(_justify, justify);
  Change(_maxHorizontalSpacing, maxHorizontalSpacing);
  return *this;
}

Vec2 FlowLayoutGroup::Arrange(const std::vector<Node*>& children) {
  for (auto* child : children) mornetta::FitToContent(*child);

  Vec2 used{0};
  float top = 0;
  for (auto start = children.begin(); start != children.end();) {
    float width = (*start)->Size().x;
    auto end = start + 1;
    for (; end != children.end(); ++end) {
      const float candidate = width + (width == 0 ? 0 : _spacing.x) + (*end)->Size().x;
      // A row takes its first child however wide it is, so the loop always moves on.
      if (width != 0 && candidate > InnerSize().x) break;
      width = candidate;
    }
    used = {std::max(used.x, width), top + PlaceRow({start, end}, width, top)};
    top = used.y + _spacing.y;
    start = end;
  }
  return used;
}

float FlowLayoutGroup::PlaceRow(std::span<Node* const> row, float width, float top) const {
  const float spare = InnerSize().x - width;
  const auto gaps = static_cast<float>(row.size() - 1);
  float x = Padding().left;
  float gap = _spacing.x;
  // With 20 spare, 4 gaps and a maximum of 10, each gap grows by 5. With 60 spare, above the 40
  // allowed, the spacing stays and a Top alignment shifts the row by 30.
  if (_justify && spare <= _maxHorizontalSpacing * gaps) {
    if (gaps > 0) gap += spare / gaps;
  } else if (Alignment() == Anchor::Top) {
    x += spare / 2;
  }

  float height = 0;
  for (auto* child : row) {
    PlaceChild(*child, {x, Padding().top + top});
    x += child->Size().x + gap;
    height = std::max(height, child->Size().y);
  }
  return height;
}

}  // namespace mornetta
