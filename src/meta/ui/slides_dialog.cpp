/*
 * Shows one slide at a time; the button moves on by one, and on the last slide it finishes and
 * confirms.
 */
#include "meta/ui/slides_dialog.hpp"

#include "engine/locale/localization.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace mornetta {

void SlidesDialog::Continue() {
  // Adding to `_shown`, rather than subtracting from the size, avoids unsigned wrap-around when
  // there are no slides.
  if (_shown + 1 < _slides.size()) return ShowSlide(_shown + 1);
  OnFinished();
  Confirm();
}

void SlidesDialog::ShowSlide(std::size_t index) {
  _shown = index;
  for (std::size_t slide = 0; slide < _slides.size(); ++slide) {
    _slides[slide]->SetActive(slide == index);
    _paginatorCircles[slide]->SetAlpha(slide == index ? 1 : kOtherSlidesAlpha);
  }
  _buttonText->SetText(Localize(index + 1 < _slides.size() ? _buttonContinueTextKey : _buttonOkTextKey));
}

}  // namespace mornetta
