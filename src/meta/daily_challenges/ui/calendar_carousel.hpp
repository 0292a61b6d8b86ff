#pragma once

#include <optional>
#include <vector>

#include "engine/scene/templates.hpp"
#include "meta/daily_challenges/ui/calendar_carousel_page.hpp"

namespace mornetta {

class CalendarPaginator;
class GameObjectFactory;

// The months side by side, oldest first. A date whose month has no page changes nothing.
class CalendarCarousel final : public Component {
 public:
  CalendarCarousel(Prototype<CalendarCarouselPage> pagePrototype, Node& content, CalendarPaginator& paginator);
  void SetDependencies(const IDateTimeProvider& dateTimeProvider, GameObjectFactory& factory, SignalBus& signalBus);

  void InitializeCalendar(DateTime startDate, DateTime endDate);
  bool HasPageFor(DateTime date) const { return PageIndexOf(date) >= 0; }
  // Jumps there, with no day selected.
  void SetCurrentMonth(DateTime date);
  // For the buttons beside the month's name.
  void ShiftMonth(int offset);

  std::optional<DateTime> GetSelectedDate() const;
  Task<> SelectClosestDateAsync(DateTime date, CancellationToken token);
  Task<> MarkDateAsCompletedAsync(DateTime date, CancellationToken token);

  // These move the view alone.
  void ScrollToPageInstant(int pageIndex);
  void ScrollToCurrentPageInstant();
  Task<> ScrollToCurrentPageAsync(CancellationToken token);
  Task<> ScrollToPageAsync(DateTime date, CancellationToken token);

 private:
  CalendarCarouselPage& ActivePage() const { return *_pages.at(_activePageIndex); }
  int PageIndexOf(DateTime date) const;
  void Activate(int pageIndex);
  void TurnTo(int pageIndex);

  Prototype<CalendarCarouselPage> _pagePrototype;
  Ref<Node> _content;
  Ref<CalendarPaginator> _paginator;
  std::vector<Ref<CalendarCarouselPage>> _pages;
  int _activePageIndex = 0;
  Injected<const IDateTimeProvider> _dateTimeProvider;
  Injected<GameObjectFactory> _factory;
};

}  // namespace mornetta
