#pragma once

#include <cstdint>

#include "foundation/util/application_events.hpp"

namespace mornetta {

class IFocusSessionTracker;

struct AdsSessionInfo {
  int SessionNum = 0;
  std::int64_t SessionStart = 0;  // Unix seconds
  int SessionDuration = 0;        // seconds, of the last session that was closed
};

// Closes the ads session when the player leaves the game, which an advert's taking over the screen is not.
class AdsSessionTracker final : public IApplicationEventsListener {
 public:
  explicit AdsSessionTracker(const IFocusSessionTracker& focusSessionTracker)
      : _focusSessionTracker(focusSessionTracker) {}

  void SetAdsState(bool isAdsActive) { _isAdsActive = isAdsActive; }
  AdsSessionInfo GetSessionInfo() const;

  Task<> OnPause(bool isPause, CancellationToken) override { return SetOnBackground(isPause); }
  Task<> OnFocus(bool isFocus, CancellationToken) override { return SetOnBackground(!isFocus); }

  Event<> SessionEnd;

 private:
  Task<> SetOnBackground(bool isOnBackground);
  void OpenSession() { _isOnBackground = false; }
  void CloseSession();

  const IFocusSessionTracker& _focusSessionTracker;
  bool _isAdsActive = false;
  bool _isOnBackground = false;
  int _sessionDuration = 0;
};

}  // namespace mornetta
