#pragma once

#include <vector>

#include "engine/ui/image.hpp"

namespace mornetta {

// A circle for each page, with the current one lit.
class PageIndicator : public Component {
 public:
  PageIndicator(Image& circlePrototype, Color activeColor, Color inactiveColor)
      : _circlePrototype(circlePrototype), _activeColor(activeColor), _inactiveColor(inactiveColor) {}

  int PageCount() const { return static_cast<int>(_circles.size()); }
  // The circles of an earlier call stay, untracked.
  void SetPageCount(int count);
  void SetPageIndex(int index);

 private:
  Ref<Image> _circlePrototype;
  Color _activeColor;
  Color _inactiveColor;
  std::vector<Ref<Image>> _circles;
};

}  // namespace mornetta
