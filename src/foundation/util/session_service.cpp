/*
 * Counts launches and foreground periods and keeps both numbers in the preferences.
 */
#include "foundation/util/session_service.hpp"

#include <utility>

#include "engine/core/math.hpp"
#include "engine/storage/preference_store.hpp"

namespace mornetta {

void FocusSessionTracker::Initialize() {
  _focusSessionNumber = Prefs().GetInt(FocusSessionNumberKey);
  StartNewSession();
}

Task<> FocusSessionTracker::OnPause(bool isPause, CancellationToken cancellationToken) {
  return OnFocus(!isPause, std::move(cancellationToken));
}

Task<> FocusSessionTracker::OnFocus(bool isFocus, CancellationToken) {
  const auto status = isFocus ? SessionStatus::Active : SessionStatus::Background;
  // A report that does not change the status ends here, so a pause followed by a focus loss saves
  // once.
  if (std::exchange(_sessionStatus, status) == status) co_return;
  if (isFocus) {
    StartNewSession();
  } else {
    Prefs().SetInt(FocusSessionNumberKey, _focusSessionNumber);
  }
}

void FocusSessionTracker::StartNewSession() {
  _focusSessionStartTime = DateTime::UtcNow();
  // With 4 stored, a launch begins period 5; going to the background saves 5, and coming back
  // begins 6.
  _focusSessionNumber = SaturatingAdd(_focusSessionNumber, 1);
}

void SessionService::Initialize() {
  _eventsListenerCollector.AddListener(_focusSessionTracker, ListenerPriorityLevel::High);
  _sessionNumber = SaturatingAdd(Prefs().GetInt(SessionsNumberKey), 1);
  Prefs().SetInt(SessionsNumberKey, _sessionNumber);
  _focusSessionTracker.Initialize();
}

}  // namespace mornetta
