/*
 * Writes either the time left or a closing text into its node's label, and wakes itself for the
 * next change while it counts down.
 */
#include "meta/periodic_events/ui/periodic_event_time_presenter.hpp"

#include "commerce/shop/shop_item_views.hpp"
#include "engine/locale/localization.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/text.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "meta/periodic_events/periodic_event.hpp"

namespace mornetta {

void PeriodicEventTimePresenter::SetPeriodicEvent(const PeriodicEvent& event) {
  if (!event.AllStagesCompleted() && event.IsOngoingAt(_dateTimeProvider->Now())) {
    _countsDownTo = event.ExpirationDateTime();
    Update();
  } else {
    // Without a target time, a later update leaves the closing text alone.
    _countsDownTo.reset();
    // Completion wins over expiry: a finished event reads as finished even after its time has run
    // out.
    GetNode().Require<Text>().SetText(
        Localize(event.AllStagesCompleted() ? _timerFinishedTextKey : _timerExpiredTextKey));
  }
}

void PeriodicEventTimePresenter::Update() {
  if (!_countsDownTo) return;
  const TimeSpan left = *_countsDownTo - _dateTimeProvider->Now();
  GetNode().Require<Text>().SetText(TimerView::Format(left));
  WakeForCountdown(left, 1min);
}

}  // namespace mornetta
