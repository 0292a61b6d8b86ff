/*
 * Builds a row of circles from a hidden prototype's name, size and sprite, then recolours them to
 * mark a page; the count must be set first, since new circles start unlit.
 */
#include "foundation/ui/page_indicator.hpp"

#include "engine/core/errors.hpp"

namespace mornetta {

void PageIndicator::SetPageCount(int count) {
  _circles.clear();
  Node& prototype = _circlePrototype->GetNode().SetActive(false);
  for (int page = 0; page < count; ++page) {
    Node& circle = GetNode().AddChild(prototype.Name()).SetSize(prototype.Size());
    _circles.emplace_back(circle.Add<Image>(_circlePrototype->GetSprite(), _inactiveColor));
  }
}

void PageIndicator::SetPageIndex(int index) {
  // Before any circles exist, even 0 is rejected.
  if (index < 0 || index >= PageCount()) throw ArgumentOutOfRangeException("index");
  for (int page = 0; const auto& circle : _circles) circle->SetColor(page++ == index ? _activeColor : _inactiveColor);
}

}  // namespace mornetta
