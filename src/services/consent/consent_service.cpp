/*
 * Runs the consent flow as a small state machine around the SDK's callbacks. `TryShow` sets
 * `Pending` and asks for an update; the answer moves the status to `Updated` and opens the form if
 * needed, and its dismissal ends in `Success`. An error ends the flow in `Error`. `TryShow` only
 * waits for the status to leave the running states, and the decorator limits the time spent in
 * `Pending`.
 */
#include "services/consent/consent_service.hpp"

#include "engine/core/enum.hpp"
#include "engine/tasks/frame_loop.hpp"

namespace mornetta {
namespace {

constexpr std::string_view LogTag = "[ConsentService]";

}  // namespace

ConsentFormStatus ConsentService::ConsentFormStatus() const {
  const auto status = _sdk.Status();
  _logger.LogInformation("{0} Actual consent status : {1}", LogTag, status);
  // A value outside the declared enumerators has no name, and is passed on as `Unknown`.
  return DeclaredEnumName(status).empty() ? ConsentFormStatus::Unknown : status;
}

Task<ConsentStatus> ConsentService::TryShow(bool isUserUnderAgeOfConsent, CancellationToken cancellationToken) {
  _logger.LogInformation("{0} TryShow consent status : {1}", LogTag, _status);
  // A second call must not start the SDK again. After `Success`, `Error` or `Canceled` a new flow
  // may begin.
  if (IsRunning()) co_return _status;

  UpdateConsentStatus(ConsentStatus::Pending);
  // Registered after `Pending` is set, so that `Pending` cannot overwrite the `Canceled` written
  // here.
  const auto cancellation = cancellationToken.Register([this] { UpdateConsentStatus(ConsentStatus::Canceled); });
  cancellationToken.ThrowIfCancellationRequested();
  _sdk.RequestConsentInfoUpdate(isUserUnderAgeOfConsent, [this](const auto& error) { OnConsentInfoUpdated(error); });
  co_await WaitUntil([this] { return !IsRunning(); }, cancellationToken);
  co_return _status;
}

bool ConsentService::IsRunning() const {
  // `Updated` still counts as running, because the form may be open.
  return _status == ConsentStatus::Pending || _status == ConsentStatus::Updated;
}

void ConsentService::OnConsentInfoUpdated(const std::optional<std::string>& error) {
  // Start-up has gone on, so a form would now open over the game.
  if (_status == ConsentStatus::Canceled) return;
  if (error) return Fail(*error);
  UpdateConsentStatus(ConsentStatus::Updated);
  _sdk.LoadAndShowFormIfRequired([this](const auto& formError) { OnConsentDismissed(formError); });
}

// Reached without an error also when no form was required, so `Success` does not mean that the
// player saw one.
void ConsentService::OnConsentDismissed(const std::optional<std::string>& error) {
  if (error) return Fail(*error);
  UpdateConsentStatus(ConsentStatus::Success);
}

// The status is set last, and it is what releases the wait in `TryShow`.
void ConsentService::Fail(const std::string& error) {
  _logger.LogError("{0} {1}", LogTag, error);
  UpdateConsentStatus(ConsentStatus::Error);
}

void ConsentService::UpdateConsentStatus(mornetta::ConsentStatus status) {
  _status = status;
  _logger.LogInformation("{0} Updated consent status : {1}", LogTag, status);
}

Task<ConsentStatus> ConsentTimeoutDecorator::TryShow(bool isUserUnderAgeOfConsent,
                                                     CancellationToken cancellationToken) {
  const auto linked = CancellationTokenSource::Linked({cancellationToken});
  const auto flow = _service.TryShow(isUserUnderAgeOfConsent, linked.Token());
  // A call made during another flow returns at once, and must not go on to wait on that flow's
  // status.
  if (flow.IsCompleted()) co_return flow.Result();

  const auto isPending = [this] { return ConsentStatus() == ConsentStatus::Pending; };
  // With a timeout of 5 and a clock at 12, the deadline is 17.
  const auto deadline = Frames().UnscaledTime() + _settings.timeoutSeconds;
  co_await WaitUntil([=] { return !isPending() || Frames().UnscaledTime() >= deadline; },
                     Seconds(_settings.timeoutSeconds), linked.Token());
  if (isPending()) {
    // Triggers the callback that the inner `TryShow` registered, which sets `Canceled`.
    linked.Cancel();
  } else {
    // The SDK answered in time, so the rest of the flow, the form included, has no deadline.
    co_await flow;
  }
  co_return ConsentStatus();
}

}  // namespace mornetta
