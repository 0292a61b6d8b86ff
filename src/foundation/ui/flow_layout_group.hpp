#pragma once

#include <span>
#include <vector>

#include "engine/ui/layout.hpp"

namespace mornetta {

// Children side by side, in as many rows as they need. Rows start at the left, or are centred with `Anchor::Top`.
class FlowLayoutGroup final : public LayoutGroup {
 public:
  explicit FlowLayoutGroup(Vec2 spacing = {0, 0}) : _spacing(spacing) {}

  // A row is spread over the whole width when that adds no more than `maxHorizontalSpacing` to each gap.
  FlowLayoutGroup& SetJustify(bool justify, float maxHorizontalSpacing);

 private:
  Vec2 Arrange(const std::vector<Node*>& children) override;
  // Returns the row's height.
  float PlaceRow(std::span<Node* const> row, float width, float top) const;

  Vec2 _spacing;
  float _maxHorizontalSpacing = 0;
  bool _justify = false;
};

}  // namespace mornetta
