/*
 * Lays one month out over the day cells and chooses which day is selected. SetMonth fixes the
 * first day and its weekday, from which DateOf and TryGetPresenterIndex convert between cells and
 * dates, so it must come before any drawing or selecting. InitializeDatePresenters draws the bare
 * days, and UpdateDayPresenters adds what the saved record and the service report. The selection
 * lives in the cells' toggles, where GetSelectedDate reads it back.
 */
#include "meta/daily_challenges/ui/calendar_carousel_page.hpp"

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/locale/localization.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/ui/text.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "meta/daily_challenges/daily_challenge_service.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"

namespace mornetta {

namespace {

constexpr std::array<std::string_view, 7> kWeekDayKeys{"dc_day_sun", "dc_day_mon", "dc_day_tue", "dc_day_wed",
                                                       "dc_day_thu", "dc_day_fri", "dc_day_sat"};
// The longest distance inside a month, from the 1st to the 31st.
constexpr int kFarthestDay = 30;

}  // namespace

void CalendarCarouselPage::SetDependencies(const DailyChallengesPersistentData& persistentData,
                                           const DailyChallengeService& service,
                                           const IDateTimeProvider& dateTimeProvider, SignalBus& signalBus) {
  _persistentData = persistentData;
  _service = service;
  _dateTimeProvider = dateTimeProvider;
  _signalBus = signalBus;
}

void CalendarCarouselPage::Start() {
  for (std::size_t day = 0; day < kWeekDayKeys.size(); ++day)
    _weekDayPresenters[day]->SetText(Localize(kWeekDayKeys[day]));
}

void CalendarCarouselPage::SetMonth(DateTime date) {
  _firstDateOfMonth = date.FirstOfMonth();
  // Sunday is 0, as in kWeekDayKeys, so this is also the number of cells before the 1st.
  _firstDayOfWeek = static_cast<int>(_firstDateOfMonth.DayOfWeek().c_encoding());
  for (const auto& day : _dayPresenters) day->SetToggleGroup(*_toggleGroup);
  _signalBus->Fire(CurrentMonthChanged{_firstDateOfMonth});
}

void CalendarCarouselPage::ShiftMonth(DateTime newDate) {
  SetMonth(newDate);
  const DateTime today = _dateTimeProvider->Today();
  SelectClosestDateAsync(IsDateWithinMonth(today) ? today : LastOfMonth(newDate), {}).Forget();
}

void CalendarCarouselPage::InitializeDatePresenters() {
  const DateTime today = _dateTimeProvider->Today();
  for (int index = 0; const auto& day : _dayPresenters) {
    // In a month that starts on a Wednesday the offset is 3, so cell 0 stands for three days
    // before the 1st and is hidden.
    const DateTime date = DateOf(index++);
    // Has to come first, since it makes the cell touchable again; Hide and Deactivate then take
    // that away.
    day->ResetView();
    if (!IsDateWithinMonth(date)) {
      day->Hide();
      continue;
    }
    day->Show();
    day->SetDayNumber(date.Day());
    if (date > today) day->Deactivate();
  }
}

void CalendarCarouselPage::UpdateDayPresenters() {
  InitializeDatePresenters();
  for (int index = 0; const auto& day : _dayPresenters) {
    const DateTime date = DateOf(index++);
    if (CanBeSetAsCompleted(date)) day->SetCompleted();
    if (const auto progress = _service->GetProgress(date)) day->SetFill(*progress);
    // Comes last, because the colours depend on the completed and progress flags set just above.
    day->UpdateVisuals();
  }
}

void CalendarCarouselPage::ClearSelectedDays() {
  _toggleGroup->SetAllTogglesOff(false);
  // The cells are redrawn directly, without counting on the toggles to report the change.
  for (const auto& day : _dayPresenters) day->UpdateVisuals();
}

void CalendarCarouselPage::ResetDayViews() {
  for (const auto& day : _dayPresenters) day->ResetView();
}

std::optional<DateTime> CalendarCarouselPage::GetSelectedDate() const {
  for (int index = 0; index < std::ssize(_dayPresenters); ++index) {
    if (_dayPresenters[index]->GetToggle().IsOn()) return DateOf(index);
  }
  return std::nullopt;
}

std::optional<int> CalendarCarouselPage::TryGetPresenterIndex(DateTime date) const {
  if (!IsDateWithinMonth(date)) return std::nullopt;
  // With a Wednesday start the 10th is in cell 3 + 10 - 1 = 12, and DateOf turns 12 back into 9
  // days after the 1st.
  return _firstDayOfWeek + date.Day() - 1;
}

bool CalendarCarouselPage::CanBeSetAsCompleted(DateTime date) const {
  // The stash holds a bare date, so the time of day is dropped before the two are compared.
  return _persistentData->IsDateCompleted(date) && _persistentData->PeekStashedDateForAnimation() != date.Date();
}

bool CalendarCarouselPage::IsOpen(DateTime date) const {
  return IsDateWithinMonth(date) && date <= _dateTimeProvider->Today() && !_persistentData->IsDateCompleted(date);
}

Task<> CalendarCarouselPage::MarkDateAsCompletedAsync(DateTime date, CancellationToken token) {
  const auto index = TryGetPresenterIndex(date);
  return index ? _dayPresenters[*index]->AnimateAsCompletedAsync(token) : CompletedTask();
}

Task<> CalendarCarouselPage::SelectClosestDateAsync(DateTime date, CancellationToken token) {
  if (!IsDateWithinMonth(date)) return CompletedTask();
  // Widens by one day at a time: from the 15th it tries the 16th, the 14th, the 17th, the 13th.
  // IsOpen turns down future days, completed days and days beyond the month.
  for (int distance = 0; distance <= kFarthestDay; ++distance) {
    for (const DateTime near : {date.AddDays(distance), date.AddDays(-distance)}) {
      if (IsOpen(near)) return SelectDayPresenterAsync(near, token);
    }
  }
  // No day of the month is open, so the date is selected even if it is completed or still to come.
  return SelectDayPresenterAsync(date, token);
}

Task<> CalendarCarouselPage::SelectDayPresenterAsync(DateTime date, CancellationToken token) {
  const auto index = TryGetPresenterIndex(date);
  if (!index) return CompletedTask();
  ClearSelectedDays();
  // Without a notice the cell keeps its unselected colours, which AnimateSelectionAsync takes as
  // its starting point. A notice would run UpdateVisuals first and leave nothing to fade.
  _dayPresenters[*index]->GetToggle().SetIsOnWithoutNotify(true);
  return _dayPresenters[*index]->AnimateSelectionAsync(token);
}

}  // namespace mornetta
