#pragma once

#include "engine/tasks/frame_loop.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/controls.hpp"

namespace mornetta {

class Animator;
class CanvasGroup;
class Image;
class Text;

// One day of the calendar: its number or a check mark, on a disc that fills as its level is solved.
class CalendarDayPresenter final : public Component {
 public:
  Toggle& GetToggle() const { return *_toggle; }
  void SetToggleGroup(ToggleGroup& group) { _toggle->SetGroup(group); }
  void SetDayNumber(int day);

  // For a cell outside the month.
  void Hide();
  void Show();
  // For a day that has not come yet.
  void Deactivate();
  void Activate();
  void SetCompleted();
  void SetIncomplete();
  void SetFill(float value);
  void ResetView();
  void UpdateVisuals();

  Task<> AnimateSelectionAsync(CancellationToken token);
  Task<> AnimateAsCompletedAsync(CancellationToken token);

 private:
  friend void BuildCalendarDayPresenter(CalendarDayPresenter& day);

  struct Look {
    Color backdrop;
    Color fill;
  };

  void Awake() override;
  void SetTouchable(bool touchable);
  void Apply(const Look& look);

  Ref<Toggle> _toggle;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _backdrop;
  Ref<Image> _borderBackdrop;
  Ref<Image> _fill;
  Ref<Image> _checkmark;
  Ref<Text> _dayNumberPresenter;
  Ref<Animator> _animator;
  Color _defaultFontColor;
  Color _deactivatedFontColor;
  Look _deselected;
  Look _selected;
  Look _completed;
  Tween _selecting;
  bool _isCompleted = false;
  bool _hasProgress = false;
};

void BuildCalendarDayPresenter(CalendarDayPresenter& day);

}  // namespace mornetta
