#pragma once

#include <optional>
#include <string>

#include "engine/locale/date_time.hpp"
#include "engine/scene/node.hpp"

namespace mornetta {

class IDateTimeProvider;
class PeriodicEvent;

// Counts down to the end of an event in the `Text` of its node.
class PeriodicEventTimePresenter final : public Component {
 public:
  void SetDependencies(const IDateTimeProvider& dateTimeProvider) { _dateTimeProvider = dateTimeProvider; }
  void SetPeriodicEvent(const PeriodicEvent& event);

 private:
  void Update() override;

  std::string _timerExpiredTextKey = "event_timer_expired";
  std::string _timerFinishedTextKey = "event_timer_finished";
  Injected<const IDateTimeProvider> _dateTimeProvider;
  std::optional<DateTime> _countsDownTo;
};

}  // namespace mornetta
