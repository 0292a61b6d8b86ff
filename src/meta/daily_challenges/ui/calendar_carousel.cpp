/*
 * Builds one page per month and keeps one of them active: the page that shows progress and answers
 * for the selected day. Swipes arrive as signals and buttons call ShiftMonth; both go through
 * TurnTo, which activates a page and lets it pick a day, while the paginator moves the view.
 * SetDependencies must run before InitializeCalendar, and that before anything that uses the
 * active page.
 */
#include "meta/daily_challenges/ui/calendar_carousel.hpp"

#include <algorithm>
#include <utility>

#include "engine/scene/factories.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "foundation/util/value_extensions.hpp"
#include "meta/ui/paginators.hpp"

namespace mornetta {

CalendarCarousel::CalendarCarousel(Prototype<CalendarCarouselPage> pagePrototype, Node& content,
                                   CalendarPaginator& paginator)
    : _pagePrototype(std::move(pagePrototype)), _content(content), _paginator(paginator) {}

void CalendarCarousel::SetDependencies(const IDateTimeProvider& dateTimeProvider, GameObjectFactory& factory,
                                       SignalBus& signalBus) {
  _dateTimeProvider = dateTimeProvider;
  _factory = factory;
  Own(signalBus.Subscribe<CalendarPageSwiped>([this](const CalendarPageSwiped& signal) { TurnTo(signal.PageIndex); }));
}

void CalendarCarousel::InitializeCalendar(DateTime startDate, DateTime endDate) {
  // Both end months count: January to March is a difference of 2 and gives three pages. An end
  // month before the start month gives no page, and Activate then throws from at().
  const int pageCount = DateTimeExtensions::MonthDifference(endDate, startDate) + 1;
  for (int index = 0; index < pageCount; ++index) {
    _pages.emplace_back(_factory->Create(_pagePrototype, *_content))->SetMonth(startDate.AddMonths(index));
  }
  Activate(0);
  _paginator->SetPageCount(pageCount);
}

void CalendarCarousel::SetCurrentMonth(DateTime date) {
  if (!HasPageFor(date)) return;
  Activate(PageIndexOf(date));
  ScrollToPageInstant(_activePageIndex);
  ActivePage().SetMonth(date);
}

void CalendarCarousel::ShiftMonth(int offset) {
  // TurnTo clamps the index, so the scroll uses the one it settled on: an offset of -1 on the
  // first page stays at 0.
  TurnTo(_activePageIndex + offset);
  _paginator->ScrollToPageAsync(_activePageIndex).Forget();
}

std::optional<DateTime> CalendarCarousel::GetSelectedDate() const { return ActivePage().GetSelectedDate(); }

Task<> CalendarCarousel::SelectClosestDateAsync(DateTime date, CancellationToken token) {
  // If no page has the date, the old page stays active, and its own month check then makes the
  // selection do nothing.
  SetCurrentMonth(date);
  return ActivePage().SelectClosestDateAsync(date, token);
}

Task<> CalendarCarousel::MarkDateAsCompletedAsync(DateTime date, CancellationToken token) {
  // The active page alone is asked, so it must already show the date's month for the animation to
  // run.
  return ActivePage().MarkDateAsCompletedAsync(date, token);
}

void CalendarCarousel::ScrollToPageInstant(int pageIndex) { _paginator->ScrollToPageInstant(pageIndex); }

void CalendarCarousel::ScrollToCurrentPageInstant() { ScrollToPageInstant(PageIndexOf(_dateTimeProvider->Today())); }

Task<> CalendarCarousel::ScrollToCurrentPageAsync(CancellationToken token) {
  return ScrollToPageAsync(_dateTimeProvider->Today(), token);
}

Task<> CalendarCarousel::ScrollToPageAsync(DateTime date, CancellationToken token) {
  return _paginator->ScrollToPageAsync(PageIndexOf(date), token);
}

int CalendarCarousel::PageIndexOf(DateTime date) const {
  const auto found = std::ranges::find_if(_pages, [date](const auto& page) { return page->IsDateWithinMonth(date); });
  return found == _pages.end() ? -1 : static_cast<int>(found - _pages.begin());
}

// Only the active page shows what is completed and begun.
void CalendarCarousel::Activate(int pageIndex) {
  _activePageIndex = pageIndex;
  // All pages go back to plain days first, so that no marks linger on the page just left.
  for (const auto& page : _pages) {
    page->ClearSelectedDays();
    page->InitializeDatePresenters();
  }
  ActivePage().UpdateDayPresenters();
}

void CalendarCarousel::TurnTo(int pageIndex) {
  Activate(std::clamp(pageIndex, 0, static_cast<int>(_pages.size()) - 1));
  // Passing the page its own month changes no dates, but it announces the month again and selects
  // a day.
  ActivePage().ShiftMonth(ActivePage().Month());
}

}  // namespace mornetta
