#pragma once

#include <vector>

#include "engine/ui/image.hpp"

// The events' carousel has a paginator of its own.
namespace mornetta::Dialogs {

// A circle for each page of a dialog, with the current one lit.
class Paginator final : public Component {
 public:
  Paginator(Image& circlePrototype, Color activeColor, Color inactiveColor)
      : _circlePrototype(circlePrototype), _activeColor(activeColor), _inactiveColor(inactiveColor) {}

  // The circles of an earlier call stay, untracked.
  void SetPageCount(int count);
  void SetPageIndex(int index);

 private:
  Ref<Image> _circlePrototype;
  Color _activeColor;
  Color _inactiveColor;
  std::vector<Ref<Image>> _circles;
};

}  // namespace mornetta::Dialogs
