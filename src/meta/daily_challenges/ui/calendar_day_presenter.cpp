/*
 * Draws one day cell from three facts: whether its toggle is on, whether the day is completed and
 * whether it has progress. The setters change the flags and parts of the look, and UpdateVisuals
 * turns the flags into colours, so it has to follow them. Two animations reach such looks
 * gradually: one for selection, held in _selecting so that later changes can finish it at once,
 * and one for a day just won.
 */
#include "meta/daily_challenges/ui/calendar_day_presenter.hpp"

#include <string>

#include "engine/scene/animator.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace mornetta {

namespace {

constexpr Color kUnseen = Color::White().WithAlpha(0);

}  // namespace

void CalendarDayPresenter::Awake() {
  Own(_toggle->ValueChanged.Subscribe(this, &CalendarDayPresenter::UpdateVisuals));
  UpdateVisuals();
}

void CalendarDayPresenter::SetDayNumber(int day) { _dayNumberPresenter->SetText(std::to_string(day)); }

void CalendarDayPresenter::Hide() {
  _canvasGroup->SetAlpha(0);
  SetTouchable(false);
}

// Leaves touch as it is: after Hide, it is Activate that turns touch back on.
void CalendarDayPresenter::Show() { _canvasGroup->SetAlpha(1); }

void CalendarDayPresenter::Deactivate() {
  SetTouchable(false);
  _dayNumberPresenter->SetColor(_deactivatedFontColor);
}

void CalendarDayPresenter::Activate() {
  SetTouchable(true);
  _backdrop->SetColor(_deselected.backdrop);
  _dayNumberPresenter->SetColor(_defaultFontColor);
}

void CalendarDayPresenter::SetCompleted() {
  _isCompleted = true;
  _checkmark->GetNode().SetActive(true);
  _dayNumberPresenter->GetNode().SetActive(false);
  SetFill(1);
}

void CalendarDayPresenter::SetIncomplete() {
  _isCompleted = false;
  // A fade still running would go on to overwrite the colour set next.
  _selecting.Complete();
  _backdrop->SetColor(_deselected.backdrop);
  _checkmark->GetNode().SetActive(false);
  _dayNumberPresenter->GetNode().SetActive(true);
}

void CalendarDayPresenter::SetFill(float value) {
  _fill->SetFillAmount(value);
  // Zero counts as not begun, for which UpdateVisuals makes the backdrop and the fill transparent.
  _hasProgress = value > 0;
}

void CalendarDayPresenter::ResetView() {
  SetIncomplete();
  Activate();
  SetFill(0);
  // Has the last word on the colours: if the day is not selected, the backdrop set above turns
  // transparent again.
  UpdateVisuals();
}

void CalendarDayPresenter::UpdateVisuals() {
  _selecting.Complete();
  const bool isSelected = _toggle->IsOn();
  _borderBackdrop->GetNode().SetActive(isSelected);
  _animator->SetBool("Selected", isSelected);
  // Selection wins over completion, and completion over progress.
  if (isSelected) {
    Apply(_selected);
  } else if (_isCompleted) {
    Apply(_completed);
  } else {
    Apply(_hasProgress ? _deselected : Look{kUnseen, kUnseen});
  }
}

Task<> CalendarDayPresenter::AnimateSelectionAsync(CancellationToken token) {
  _selecting.Complete();
  // UpdateVisuals jumps straight to the final look, so the old colours are kept to start from, and
  // the new ones are read back as the target.
  const Look from{_backdrop->GetColor(), _fill->GetColor()};
  UpdateVisuals();
  const Look to{_backdrop->GetColor(), _fill->GetColor()};
  Apply(from);
  // The two fades run together, so the cell is done after 0.5 s: 0.15 s of delay and 0.35 s of
  // fading.
  _selecting = Sequence(*this)
                   .Append(TweenColor(*_backdrop, to.backdrop, 0.35s))
                   .Join(TweenColor(*_fill, to.fill, 0.35s))
                   .SetDelay(0.15s);
  return _selecting.Wait(token);
}

Task<> CalendarDayPresenter::AnimateAsCompletedAsync(CancellationToken token) {
  _selecting.Complete();
  // Set before the wait, so that an unselected cell redrawn in the meantime takes the completed
  // look and not the open one.
  _isCompleted = true;
  Apply({kUnseen, kUnseen});
  _checkmark->SetColor(kUnseen);
  _dayNumberPresenter->GetNode().SetActive(true);
  co_await Delay(0.65s, token);

  _checkmark->GetNode().SetActive(true);
  // The number is gone halfway through these 0.75 s; with the pause above, the whole takes 1.4 s.
  co_await Sequence(*this)
      .Append(TweenAlpha(*_checkmark, 1, 0.75s))
      .Join(TweenAlpha(*_dayNumberPresenter, 0, 0.375s))
      .Join(TweenColor(*_backdrop, _completed.backdrop, 0.75s))
      .Join(TweenColor(*_fill, _completed.fill, 0.75s))
      .Join(PunchScale(GetNode(), Vec2(0.25F), 0.75s, 1, 0))
      .Wait(token);
}

void CalendarDayPresenter::SetTouchable(bool touchable) {
  _canvasGroup->SetInteractable(touchable);
  _canvasGroup->SetBlocksRaycasts(touchable);
}

void CalendarDayPresenter::Apply(const Look& look) {
  _backdrop->SetColor(look.backdrop);
  _fill->SetColor(look.fill);
}

}  // namespace mornetta
