/*
 * Declares the counting of launches and of foreground periods. SessionService answers for both
 * interfaces: it holds the launch number itself and takes the rest from its FocusSessionTracker,
 * which it adds to the application's listeners in Initialize and removes in its destructor. Pause
 * and focus events then go to the tracker, without passing through the service.
 */
#pragma once

#include <string_view>

#include "engine/locale/date_time.hpp"
#include "foundation/util/application_events.hpp"

namespace mornetta {

class ISessionsTracker {
 public:
  virtual ~ISessionsTracker() = default;

  // The number of launches, this one included; 0 before `Initialize`.
  virtual int SessionNumber() const = 0;
  // Call once per launch, as every call raises the stored number by one.
  virtual void Initialize() = 0;
};

class IFocusSessionTracker {
 public:
  virtual ~IFocusSessionTracker() = default;

  // The number of foreground periods, and when the latest began, in UTC.
  virtual int FocusSessionsNumber() const = 0;
  virtual DateTime FocusSessionStartTime() const = 0;
};

enum class SessionStatus { Active = 0, Background = 1 };

// Counts a foreground period once, whether a pause change, a focus change or both report it.
class FocusSessionTracker final : public IApplicationEventsListener {
 public:
  // Stores the foreground count; launches have the separate SessionsNumberKey.
  static constexpr std::string_view FocusSessionNumberKey = "SessionCountKey";

  void Initialize();
  int FocusSessionNumber() const { return _focusSessionNumber; }
  DateTime FocusSessionStartTime() const { return _focusSessionStartTime; }

  // A pause is passed on as a loss of focus, its end as a gain.
  Task<> OnPause(bool isPause, CancellationToken cancellationToken) override;
  Task<> OnFocus(bool isFocus, CancellationToken cancellationToken) override;

 private:
  void StartNewSession();

  int _focusSessionNumber = 0;
  DateTime _focusSessionStartTime;
  // Active from the start, since Initialize already opens a period; a first focus report then
  // opens no second one.
  SessionStatus _sessionStatus = SessionStatus::Active;
};

class SessionService final : public IFocusSessionTracker, public ISessionsTracker {
 public:
  static constexpr std::string_view SessionsNumberKey = "SessionsNumberKey";

  explicit SessionService(IApplicationEventsListenerCollector& eventsListenerCollector)
      : _eventsListenerCollector(eventsListenerCollector) {}
  ~SessionService() override { _eventsListenerCollector.RemoveListener(_focusSessionTracker); }

  void Initialize() override;
  int SessionNumber() const override { return _sessionNumber; }
  int FocusSessionsNumber() const override { return _focusSessionTracker.FocusSessionNumber(); }
  DateTime FocusSessionStartTime() const override { return _focusSessionTracker.FocusSessionStartTime(); }

 private:
  // Must outlive the service, whose destructor still calls it.
  IApplicationEventsListenerCollector& _eventsListenerCollector;
  FocusSessionTracker _focusSessionTracker;
  int _sessionNumber = 0;
};

}  // namespace mornetta
