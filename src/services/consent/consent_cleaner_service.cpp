/*
 * Sends the request to delete the player's data and turns every outcome it handles into a
 * `GdprStatus`. The body is built by a factory that reads the session's current token, and goes
 * out through the authorized service. Failed answers, empty answers and standard exceptions meet
 * in one `ErrorInfo`, which is logged with the tokens masked.
 */
#include "services/consent/consent_cleaner_service.hpp"

#include <exception>

#include "engine/container/container.hpp"
#include "engine/locale/text.hpp"
#include "services/backend/authorized_http_service.hpp"

namespace mornetta {
namespace {

struct GdprRequest : AuthorizedRequest {
  std::string type;
  std::string email;
  std::string message;

  void Describe(Fields& fields) {
    AuthorizedRequest::Describe(fields);
    fields("type", type);
    fields("email", email);
    fields("message", message);
  }
};

// The enums start at their first values, `Pending` and `Delete`.
struct GdprResponse {
  int id = 0;
  int userId = 0;
  GdprStatus gdprStatus{};
  GdprType gdprType{};

  void Describe(Fields& fields) {
    fields("id", id);
    fields("userId", userId);
    fields("gdprStatus", gdprStatus);
    fields("gdprType", gdprType);
  }
};

}  // namespace

Task<GdprStatus> ConsentCleanerService::CleanGdprData() {
  // Described anew for each send, so that the resend after a refresh carries the new token.
  const auto build = [this] {
    // Only `type` is filled in; `email` and `message` stay empty.
    return _requestBuilder.Build(AuthorizedHttpRequestData<GdprRequest>(TryGetAccessToken(_userService.Token()))
                                     .AddRoute(GdprRoute)
                                     .AddContent({.type = Type}));
  };

  // Stands as it is when the answer succeeded but had no data; the two failure paths below replace
  // it.
  ErrorInfo error{.Type = ErrorType::NoResponseError, .Message = "The answer holds no data"};
  try {
    const auto answer = co_await _requestService.Request<GdprResponse>(build, {});
    if (answer.Response) co_return answer.Response->gdprStatus;
    // Filled by position, in the order type, code, message.
    if (answer.Failed()) error = {answer.ErrorType, answer.ErrorCode, answer.ErrorMessage};
  } catch (const std::exception& failure) {
    // An exception takes the same way out as a failed answer, so the caller gets a status and
    // needs no handler for it.
    error = {.Type = ErrorType::Unknown, .Message = failure.what()};
  }
  // The message may be the server's body, which may quote the request.
  _logger.LogError("{0} Clean Gdpr data failed with error {1}\n\n Exception message:\n {2}", LogTag, error.Type,
                   WithoutTokens(error.Message, _userService.Token()));
  // The backend can report this value too, so it alone does not tell a local failure from a
  // request that was canceled there.
  co_return GdprStatus::Canceled;
}

void VantorelConsentCleanerInstaller::Install(Container& container) { container.Bind<ConsentCleanerService>(); }

}  // namespace mornetta
