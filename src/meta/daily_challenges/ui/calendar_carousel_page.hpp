#pragma once

#include <optional>
#include <vector>

#include "engine/locale/date_time.hpp"
#include "meta/daily_challenges/ui/calendar_day_presenter.hpp"

namespace mornetta {

class DailyChallengeService;
class DailyChallengesPersistentData;
class IDateTimeProvider;
class SignalBus;

// One month, in weeks that start on Sunday.
class CalendarCarouselPage final : public Component {
 public:
  void SetDependencies(const DailyChallengesPersistentData& persistentData, const DailyChallengeService& service,
                       const IDateTimeProvider& dateTimeProvider, SignalBus& signalBus);

  // Its first day.
  DateTime Month() const { return _firstDateOfMonth; }
  const std::vector<Ref<CalendarDayPresenter>>& DayPresenters() const { return _dayPresenters; }
  // Fires `CurrentMonthChanged`.
  void SetMonth(DateTime date);
  // Also selects the open day nearest to today, or in an earlier month to its end.
  void ShiftMonth(DateTime newDate);

  // The days alone; and with what is completed and begun.
  void InitializeDatePresenters();
  void UpdateDayPresenters();
  void ClearSelectedDays();
  void ResetDayViews();

  std::optional<DateTime> GetSelectedDate() const;
  std::optional<int> TryGetPresenterIndex(DateTime date) const;
  bool IsDateWithinMonth(DateTime date) const { return date.FirstOfMonth() == _firstDateOfMonth; }
  // A day that waits for its animation still looks open.
  bool CanBeSetAsCompleted(DateTime date) const;

  // These do nothing for a date of another month.
  Task<> MarkDateAsCompletedAsync(DateTime date, CancellationToken token);
  // The nearest day that is still to be played, the later of two; or else the date itself.
  Task<> SelectClosestDateAsync(DateTime date, CancellationToken token);
  Task<> SelectDayPresenterAsync(DateTime date, CancellationToken token);

 private:
  friend void BuildCalendarCarouselPage(CalendarCarouselPage& page);

  void Start() override;
  DateTime DateOf(int presenterIndex) const { return _firstDateOfMonth.AddDays(presenterIndex - _firstDayOfWeek); }
  bool IsOpen(DateTime date) const;

  std::vector<Ref<CalendarDayPresenter>> _dayPresenters;
  std::vector<Ref<Text>> _weekDayPresenters;
  Ref<ToggleGroup> _toggleGroup;
  DateTime _firstDateOfMonth;
  int _firstDayOfWeek = 0;
  Injected<const DailyChallengesPersistentData> _persistentData;
  Injected<const DailyChallengeService> _service;
  Injected<const IDateTimeProvider> _dateTimeProvider;
  Injected<SignalBus> _signalBus;
};

inline DateTime LastOfMonth(DateTime date) { return date.FirstOfMonth().AddMonths(1).AddDays(-1); }

void BuildCalendarCarouselPage(CalendarCarouselPage& page);

}  // namespace mornetta
