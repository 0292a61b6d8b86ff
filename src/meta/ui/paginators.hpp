#pragma once

#include "engine/tasks/frame_loop.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/ui/page_indicator.hpp"

namespace mornetta {

class InputHandler;
class ScrollView;
class SignalBus;

// Makes pages of a horizontal scroll view: a drag of any length turns exactly one, and the view comes to rest on it.
class SnappingPaginator : public PageIndicator {
 public:
  static constexpr Seconds kScrollDuration = 0.5s;

  SnappingPaginator(ScrollView& scrollRect, Image& circlePrototype, Color activeColor, Color inactiveColor);

  int Page() const { return _page; }
  // Both ignore a page that is not there.
  void ScrollToPageInstant(int pageIndex);
  virtual Task<> ScrollToPageAsync(int pageIndex, CancellationToken token = {});

 protected:
  bool HasPage(int pageIndex) const { return pageIndex >= 0 && pageIndex < PageCount(); }
  // After every decision on the page; `isTurned` when it is another one because of a drag.
  virtual void OnPageDecided(int pageIndex, bool isTurned) = 0;

 private:
  void Start() override { UpdateCircles(); }
  void LateUpdate() override;
  void OnBeginDrag();
  void OnEndDrag();
  void UpdateCircles();
  void Decide(int pageIndex, bool isTurned);
  float SnapPoint(int pageIndex) const;

  Ref<ScrollView> _scrollRect;
  float _pageSnapStrength = 12;   // a second
  float _dragThreshold = 0.001F;  // of the whole range
  int _page = 0;
  bool _isDragged = false;
  float _startDragPos = 0;
  Tween _autoScroll;
};

// Of the event's stages. It announces every decision with `EventStagePageSwiped`.
class Paginator final : public SnappingPaginator {
 public:
  using SnappingPaginator::SnappingPaginator;
  void SetDependencies(SignalBus& signalBus) { _signalBus = signalBus; }

 private:
  void OnPageDecided(int pageIndex, bool isTurned) override;

  Injected<SignalBus> _signalBus;
};

// Of the calendar's months. It announces swipes with `CalendarPageSwiped`, and keeps input off while it scrolls.
class CalendarPaginator final : public SnappingPaginator {
 public:
  using SnappingPaginator::SnappingPaginator;
  void SetDependencies(SignalBus& signalBus, InputHandler& inputHandler);
  Task<> ScrollToPageAsync(int pageIndex, CancellationToken token = {}) override;

 private:
  void OnPageDecided(int pageIndex, bool isTurned) override;

  Injected<SignalBus> _signalBus;
  Injected<InputHandler> _inputHandler;
};

}  // namespace mornetta
