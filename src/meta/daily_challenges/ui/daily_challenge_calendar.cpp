/*
 * Sets the range of months in the carousel and keeps the header in step with the month in view.
 * The month text supplies its own format at construction, and each CurrentMonthChanged signal then
 * fills it in and shows or hides the two arrows. SetDependencies must come before CreatePages,
 * which needs the clock and the config.
 */
#include "meta/daily_challenges/ui/daily_challenge_calendar.hpp"

#include <algorithm>

#include "engine/signals/signal_bus.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "meta/daily_challenges/daily_challenges_config.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

DailyChallengeCalendar::DailyChallengeCalendar(Text& monthPresenter, CalendarCarousel& carousel,
                                               Node& previousMonthButton, Node& nextMonthButton)
    : _monthPresenter(monthPresenter),
      _carousel(carousel),
      _previousMonthButton(previousMonthButton),
      _nextMonthButton(nextMonthButton),
      _defaultMonthPresenterText(monthPresenter.GetText()) {}

void DailyChallengeCalendar::SetDependencies(const IDateTimeProvider& dateTimeProvider,
                                             const DailyChallengesConfig& config, SignalBus& signalBus,
                                             const ILocalizationService& localizationService) {
  _dateTimeProvider = dateTimeProvider;
  _config = config;
  _localizationService = localizationService;
  Own(signalBus.Subscribe<CurrentMonthChanged>(
      [this](const CurrentMonthChanged& signal) { UpdateCalendarHeader(signal.CurrentDate); }));
}

void DailyChallengeCalendar::CreatePages() {
  const DateTime today = _dateTimeProvider->Today();
  // With today 15 March and a limit of 2, the pages run from 1 January to 15 March. A negative
  // limit counts as 0 and gives 1 March to 15 March; unclamped, -1 would start the range on 1
  // April, after its end.
  _carousel->InitializeCalendar(today.FirstOfMonth().AddMonths(-std::max(_config->MaxReviewableMonths(), 0)), today);
}

void DailyChallengeCalendar::UpdateCalendarHeader(DateTime date) {
  _monthPresenter->SetText(
      Format(_defaultMonthPresenterText, MonthTitle(date, _localizationService->SelectedCulture()), date.Year()));
  // An arrow goes away when there is no page on its side, as at either end of the range.
  _previousMonthButton->SetActive(HasPageFor(date.AddMonths(-1)));
  _nextMonthButton->SetActive(HasPageFor(date.AddMonths(1)));
}

}  // namespace mornetta
