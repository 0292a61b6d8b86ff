/*
 * Keeps a scroll view resting on whole pages. Drags, scrolls and position changes all end in
 * `Decide`, which alone changes the current page, and `LateUpdate` then eases the view towards
 * that page. While a drag or a scroll tween is moving the view, the easing stands back. `Start`
 * already makes a decision if there are pages, so the stage paginator needs its signal bus before
 * then.
 */
#include "meta/ui/paginators.hpp"

#include <algorithm>
#include <cmath>

#include "engine/signals/signal_bus.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/ui/input_handler.hpp"

namespace mornetta {

namespace {

// The snapping only ever nears its goal; from this close, in pages, it arrives.
constexpr float kArrival = 0.0005F;

}  // namespace

SnappingPaginator::SnappingPaginator(ScrollView& scrollRect, Image& circlePrototype, Color activeColor,
                                     Color inactiveColor)
    : PageIndicator(circlePrototype, activeColor, inactiveColor), _scrollRect(scrollRect) {
  Own(scrollRect.DragBegan.Subscribe(this, &SnappingPaginator::OnBeginDrag));
  Own(scrollRect.DragEnded.Subscribe(this, &SnappingPaginator::OnEndDrag));
  Own(scrollRect.PositionChanged.Subscribe(this, &SnappingPaginator::UpdateCircles));
}

// The running tween is stopped first, or it would go on moving the view away from the new page.
void SnappingPaginator::ScrollToPageInstant(int pageIndex) {
  if (!HasPage(pageIndex)) return;
  _autoScroll.Kill();
  _scrollRect->SetNormalizedPosition(SnapPoint(pageIndex));
  Decide(pageIndex, false);
}

Task<> SnappingPaginator::ScrollToPageAsync(int pageIndex, CancellationToken token) {
  if (!HasPage(pageIndex)) co_return;
  _autoScroll.Kill();
  const auto scroll = [this, from = _scrollRect->NormalizedPosition(), to = SnapPoint(pageIndex)](float progress) {
    _scrollRect->SetNormalizedPosition(Lerp(from, to, progress));
  };
  _autoScroll = Tween(*this, kScrollDuration, scroll).SetEase(Ease::InOutQuad);
  co_await _autoScroll.Wait(token);
  // The page becomes the target only now, so that `LateUpdate` holds the view where the tween left
  // it.
  Decide(pageIndex, false);
}

void SnappingPaginator::LateUpdate() {
  const float position = _scrollRect->NormalizedPosition();
  const float target = SnapPoint(_page);
  if (_isDragged || _autoScroll.IsActive() || position == target) return;
  // At 60 frames a second this covers 12 / 60 = 0.2 of the remaining way. The cap keeps a frame
  // longer than 1/12 s from overshooting.
  const float share = std::min(static_cast<float>(Frames().DeltaTime().count()) * _pageSnapStrength, 1.0F);
  const bool arrives = std::abs(target - position) * static_cast<float>(PageCount() - 1) < kArrival;
  _scrollRect->SetNormalizedPosition(arrives ? target : Lerp(position, target, share));
}

void SnappingPaginator::OnBeginDrag() {
  _autoScroll.Kill();
  _isDragged = true;
  _startDragPos = _scrollRect->NormalizedPosition();
}

// Only the direction counts, not the distance: with five pages, a drag from 0.25 to 0.26 turns
// page 1 to page 2. Past either end `HasPage` fails, the page stays, and the view eases back.
void SnappingPaginator::OnEndDrag() {
  _isDragged = false;
  const float distance = _scrollRect->NormalizedPosition() - _startDragPos;
  const int next = distance < 0 ? _page - 1 : _page + 1;
  if (std::abs(distance) > _dragThreshold && HasPage(next)) Decide(next, true);
}

void SnappingPaginator::UpdateCircles() {
  if (PageCount() == 0) return;
  // With five pages, a position of 0.6 gives 2.4, so page 2. This is used only during a tween; in
  // a drag the page stays as it was until the drag ends.
  const auto nearest = std::lrint(_scrollRect->NormalizedPosition() * static_cast<float>(PageCount() - 1));
  Decide(_autoScroll.IsActive() ? std::clamp(static_cast<int>(nearest), 0, PageCount() - 1) : _page, false);
}

// `_page` is set before the hook runs, so a listener that asks for `Page()` gets the new one.
void SnappingPaginator::Decide(int pageIndex, bool isTurned) {
  _page = pageIndex;
  SetPageIndex(pageIndex);
  OnPageDecided(pageIndex, isTurned);
}

// Spreads the pages over 0 to 1: page 3 of five lies at 0.75. A single page would divide by zero,
// so it lies at 0.
float SnappingPaginator::SnapPoint(int pageIndex) const {
  return PageCount() > 1 ? static_cast<float>(pageIndex) / static_cast<float>(PageCount() - 1) : 0;
}

// Fires even when the page is the same as before, so listeners must accept repeats.
void Paginator::OnPageDecided(int pageIndex, bool) { _signalBus->Fire(EventStagePageSwiped{pageIndex}); }

void CalendarPaginator::SetDependencies(SignalBus& signalBus, InputHandler& inputHandler) {
  _signalBus = signalBus;
  _inputHandler = inputHandler;
}

Task<> CalendarPaginator::ScrollToPageAsync(int pageIndex, CancellationToken token) {
  if (!HasPage(pageIndex)) co_return;
  // Held until the coroutine ends, also when the scroll is cancelled. An unknown page has returned
  // by now and never blocks input.
  const auto suspended = _inputHandler->InputSuspended();
  co_await SnappingPaginator::ScrollToPageAsync(pageIndex, token);
}

void CalendarPaginator::OnPageDecided(int pageIndex, bool isTurned) {
  if (isTurned) _signalBus->Fire(CalendarPageSwiped{pageIndex});
}

}  // namespace mornetta
