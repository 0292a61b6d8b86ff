#pragma once

#include <optional>
#include <string>

#include "meta/daily_challenges/ui/calendar_carousel.hpp"

namespace mornetta {

class DailyChallengesConfig;
class ILocalizationService;

// The months that can still be played, under the name of the one in view and the buttons that turn them.
class DailyChallengeCalendar final : public Component {
 public:
  // What the month's text holds now is its format: "{0}" the month, "{1}" the year.
  DailyChallengeCalendar(Text& monthPresenter, CalendarCarousel& carousel, Node& previousMonthButton,
                         Node& nextMonthButton);
  void SetDependencies(const IDateTimeProvider& dateTimeProvider, const DailyChallengesConfig& config,
                       SignalBus& signalBus, const ILocalizationService& localizationService);

  void CreatePages();
  bool HasPageFor(DateTime date) const { return _carousel->HasPageFor(date); }
  void SetCurrentMonth(DateTime date) { _carousel->SetCurrentMonth(date); }
  void UpdateCalendarHeader(DateTime date);
  std::optional<DateTime> GetSelectedDate() const { return _carousel->GetSelectedDate(); }
  Task<> MarkDateAsCompletedAsync(DateTime date, CancellationToken token) {
    return _carousel->MarkDateAsCompletedAsync(date, token);
  }
  Task<> SelectClosestDateAsync(DateTime date, CancellationToken token) {
    return _carousel->SelectClosestDateAsync(date, token);
  }

 private:
  Ref<Text> _monthPresenter;
  Ref<CalendarCarousel> _carousel;
  Ref<Node> _previousMonthButton;
  Ref<Node> _nextMonthButton;
  std::string _defaultMonthPresenterText;
  Injected<const IDateTimeProvider> _dateTimeProvider;
  Injected<const DailyChallengesConfig> _config;
  Injected<const ILocalizationService> _localizationService;
};

}  // namespace mornetta
