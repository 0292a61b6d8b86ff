#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/ui/ui_screen.hpp"

namespace mornetta {

class Image;
class Text;

// Explains a feature in a few slides, with one button that leads through them.
class SlidesDialog : public UiDialog {
 public:
  static constexpr float kOtherSlidesAlpha = 0.3F;

  void Continue();

 protected:
  // The last slide was read; closing the dialog sooner does not count.
  virtual void OnFinished() = 0;

 private:
  friend class SlideDeck;

  void Start() override { ShowSlide(0); }
  void ShowSlide(std::size_t index);

  Ref<Text> _buttonText;
  std::vector<Ref<Node>> _slides;
  std::vector<Ref<Image>> _paginatorCircles;
  std::string _buttonContinueTextKey;
  std::string _buttonOkTextKey;
  std::size_t _shown = 0;
};

}  // namespace mornetta
