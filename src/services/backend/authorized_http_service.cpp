/*
 * Sends requests for a logged-in user and renews the access token when the server rejects it. Send
 * makes the first attempt, HandleError decides whether a failure is about the token, and
 * RefreshToken fetches and stores a new pair, after which Send tries once more. _refreshTokenTask
 * marks a refresh in progress: a new Send waits for its outcome, and EndRefresh supplies it.
 */
#include "services/backend/authorized_http_service.hpp"

#include <exception>

#include "engine/container/container.hpp"

namespace mornetta {
namespace {

struct RefreshTokenRequestData : AuthorizedRequest {
  std::string refresh_token;

  void Describe(Fields& fields) {
    AuthorizedRequest::Describe(fields);
    // Written with an underscore here but as refreshToken in the answer, so the two names are not
    // interchangeable.
    fields("refresh_token", refresh_token);
  }
};

struct RefreshTokenResponseData {
  std::string accessToken;
  std::string refreshToken;

  void Describe(Fields& fields) {
    fields("accessToken", accessToken);
    fields("refreshToken", refreshToken);
  }
};

// TextResponse takes the message before the code, while ErrorInfo has the code before the message.
TextResponse ToResponse(const ErrorInfo& error) { return {std::nullopt, error.Type, error.Message, error.Code}; }

// Only a failed attempt's message is the server's body.
std::string DetectErrorCode(const std::string& errorMessage, ErrorType errorType) {
  // An empty code stands for an unknown cause, which HandleError passes on without a refresh.
  if (errorType != ErrorType::WebRequestError || errorMessage.empty()) return {};
  return FromFieldJson<ResponseData<Json>>(errorMessage).error.code;
}

}  // namespace

// Takes a factory and not a finished request, because the second attempt needs one built after the
// token was renewed.
Task<TextResponse> AuthorizedHttpRequestService::Send(RequestFactory buildRequest,
                                                      std::shared_ptr<IAnswerDecoder> decoder,
                                                      CancellationToken token) {
  if (!_userService.IsAuthorized()) {
    co_return ToResponse({ErrorType::Unknown, ServerErrorCode::ApiJwtException, ClientErrors::NotAuthorizedUser});
  }
  if (_refreshTokenTask) {
    // A failed refresh also fails the requests that waited for it, without sending them.
    const ErrorInfo refresh = co_await _refreshTokenTask->GetTask();
    if (refresh.Type != ErrorType::None) co_return ToResponse(refresh);
  }

  const TextResponse response = co_await _httpRequestService.Send(buildRequest(), decoder, token);
  if (!response.Failed()) co_return response;

  const ErrorInfo outcome = co_await HandleError(response.ErrorMessage, response.ErrorType, token);
  if (outcome.Type != ErrorType::None) co_return ToResponse(outcome);
  // The last attempt: its answer is returned even if the token is rejected again, so there is no
  // endless loop.
  co_return co_await _httpRequestService.Send(buildRequest(), decoder, token);
}

Task<ErrorInfo> AuthorizedHttpRequestService::HandleError(std::string errorMessage, ErrorType errorType,
                                                          CancellationToken token) {
  ErrorInfo outcome{errorType, {}, errorMessage};
  try {
    outcome.Code = DetectErrorCode(errorMessage, errorType);
  } catch (const FormatException& failure) {
    // The body was not the expected JSON, so the parser's message replaces it.
    co_return ErrorInfo{errorType, ServerErrorCode::Undefined, failure.what()};
  }
  if (outcome.Code != ServerErrorCode::ApiJwtException) co_return outcome;

  // From here until EndRefresh, a new Send waits instead of going out with the old token.
  if (!_refreshTokenTask) _refreshTokenTask.emplace();
  try {
    outcome = co_await RefreshToken(token);
  } catch (const std::exception& failure) {
    // Turned into an outcome, so that EndRefresh below still runs and releases the waiting
    // requests.
    outcome = {errorType, ServerErrorCode::Undefined, failure.what()};
  } catch (const OperationCanceled&) {
    // Those who wait get an error and are not left hanging, while the canceled caller gets the
    // exception.
    EndRefresh({errorType, ServerErrorCode::Undefined, "The token refresh was canceled."});
    throw;
  }
  EndRefresh(outcome);
  co_return outcome;
}

void AuthorizedHttpRequestService::EndRefresh(const ErrorInfo& outcome) {
  // The member is emptied before the result is set, so a request that resumes at once does not
  // find the finished task there.
  if (const auto waiting = std::exchange(_refreshTokenTask, std::nullopt)) waiting->TrySetResult(outcome);
}

// Uses the plain HTTP service. Through Send it would wait for the very refresh that it is carrying
// out.
Task<ErrorInfo> AuthorizedHttpRequestService::RefreshToken(CancellationToken token) {
  const auto answer = Unwrapped(
      co_await _httpRequestService.Request<ResponseData<RefreshTokenResponseData>>(BuildRefreshToken(), token));
  if (answer.Failed()) co_return ErrorInfo{answer.ErrorType, answer.ErrorCode, answer.ErrorMessage};

  const auto& data = answer.Response;
  if (!data || data->accessToken.empty()) {
    co_return ErrorInfo{ErrorType::NoResponseError, ServerErrorCode::Undefined, ClientErrors::NoAccessToken};
  }
  // Stored before success is returned, so requests released by EndRefresh are built with the new
  // pair.
  _userUpdateService.UpdateToken(TokenPair::CreateTokenPair(data->accessToken, data->refreshToken));
  co_return ErrorInfo{};
}

HttpRequest AuthorizedHttpRequestService::BuildRefreshToken() const {
  const auto& pair = _userService.Token();
  // A missing refresh token is sent as empty text, which leaves the refusal to the server.
  return _requestBuilder.Build(AuthorizedHttpRequestData<RefreshTokenRequestData>(TryGetAccessToken(pair))
                                   .AddRoute(RefreshTokenRoute)
                                   .AddContent({.refresh_token = TryGetRefreshToken(pair).value_or("")}));
}

void AuthorizedHttpServiceInstaller::InstallBindings(
    Container& container, const AuthorizedRequestBuilderConfiguration& builderConfiguration) {
  // Binds a copy, so later changes to the caller's configuration have no effect.
  container.BindInstance(std::make_shared<AuthorizedRequestBuilderConfiguration>(builderConfiguration));
  container.Bind<AuthorizedHttpRequestService>().As<IAuthorizedHttpRequestService>();
  container.Bind<AuthorizedRequestBuilder>();
}

}  // namespace mornetta
