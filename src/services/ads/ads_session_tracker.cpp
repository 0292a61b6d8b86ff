/*
 * Turns pause and focus changes into the end of an ads session, and measures its length from the
 * start of the focus session.
 */
#include "services/ads/ads_session_tracker.hpp"

#include <chrono>

#include "foundation/util/session_service.hpp"

namespace mornetta {

AdsSessionInfo AdsSessionTracker::GetSessionInfo() const {
  return {_focusSessionTracker.FocusSessionsNumber(), _focusSessionTracker.FocusSessionStartTime().ToUnixSeconds(),
          _sessionDuration};
}

Task<> AdsSessionTracker::SetOnBackground(bool isOnBackground) {
  // Pause and focus loss can both report one departure, so an unchanged state is ignored and the
  // session closes once.
  if (!_isAdsActive && _isOnBackground != isOnBackground) isOnBackground ? CloseSession() : OpenSession();
  return CompletedTask();
}

void AdsSessionTracker::CloseSession() {
  _isOnBackground = true;
  const auto elapsed = DateTime::UtcNow() - _focusSessionTracker.FocusSessionStartTime();
  // The duration is stored before the event is raised, so a listener that calls GetSessionInfo
  // sees the session just closed. Fractions are cut: 90.7 seconds become 90.
  _sessionDuration = SaturatingAdd(0, std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
  SessionEnd.Raise();
}

}  // namespace mornetta
