#include "meta/periodic_events/ui/periodic_event_time_presenter.hpp"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/locale/localization.hpp"
#include "engine/ui/text.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "meta/periodic_events/periodic_event.hpp"

namespace mornetta {

std::string PeriodicEventTimePresenter::FormatRemaining(TimeSpan remaining) {
  const auto minutes = std::chrono::floor<std::chrono::minutes>(std::max(remaining, TimeSpan::zero())).count();
  const auto hours = minutes / 60;
  if (hours >= 24) return fmt::format("{}d {:02}h", hours / 24, hours % 24);
  if (hours >= 1) return fmt::format("{}h {:02}m", hours, minutes % 60);
  return fmt::format("{}m", minutes);
}

void PeriodicEventTimePresenter::SetPeriodicEvent(const PeriodicEvent& event) {
  if (!event.AllStagesCompleted() && event.IsOngoingAt(_dateTimeProvider->Now())) {
    _countsDownTo = event.ExpirationDateTime();
    Update();
  } else {
    _countsDownTo.reset();
    GetNode().Require<Text>().SetText(
        Localize(event.AllStagesCompleted() ? _timerFinishedTextKey : _timerExpiredTextKey));
  }
}

void PeriodicEventTimePresenter::Update() {
  if (_countsDownTo) GetNode().Require<Text>().SetText(FormatRemaining(*_countsDownTo - _dateTimeProvider->Now()));
}

}  // namespace mornetta
