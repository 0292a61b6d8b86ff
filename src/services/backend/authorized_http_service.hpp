#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/tasks/task.hpp"
#include "services/backend/authorized_request.hpp"
#include "services/backend/user_service.hpp"
#include "services/http/http_service.hpp"

namespace mornetta {

namespace ClientErrors {
inline constexpr const char* NotAuthorizedUser = "Not authorized user";
inline constexpr const char* NoAccessToken = "The answer holds no access token";
}  // namespace ClientErrors

struct ErrorInfo {
  ErrorType Type = ErrorType::None;
  std::string Code;
  std::string Message;
};

// Sends signed requests for the player who is logged in. When the token has expired it refreshes the pair and sends
// once more, so `buildRequest` should read the session's token each time it is called.
class IAuthorizedHttpRequestService {
 public:
  using RequestFactory = std::function<HttpRequest()>;

  virtual ~IAuthorizedHttpRequestService() = default;

  // The response is the envelope's `data`; none when the answer has none.
  template <class TResponse>
  Task<HttpResponse<TResponse>> Request(RequestFactory buildRequest, CancellationToken token) {
    const auto decoder = std::make_shared<AnswerDecoder<ResponseData<TResponse>>>();
    const auto response = co_await Send(std::move(buildRequest), decoder, token);
    co_return Unwrapped(response.With(std::move(decoder->value)));
  }
  // The response is the whole body.
  Task<TextResponse> Request(RequestFactory buildRequest, CancellationToken token) {
    return Send(std::move(buildRequest), nullptr, std::move(token));
  }

 private:
  virtual Task<TextResponse> Send(RequestFactory buildRequest, std::shared_ptr<IAnswerDecoder> decoder,
                                  CancellationToken token) = 0;
};

class AuthorizedHttpRequestService final : public IAuthorizedHttpRequestService {
 public:
  static constexpr const char* RefreshTokenRoute = "api/secure/refresh-token";

  AuthorizedHttpRequestService(IHttpRequestService& httpRequestService, const AuthorizedRequestBuilder& requestBuilder,
                               const IUserService& userService, IUserUpdateService& userUpdateService)
      : _httpRequestService(httpRequestService),
        _requestBuilder(requestBuilder),
        _userService(userService),
        _userUpdateService(userUpdateService) {}

 private:
  Task<TextResponse> Send(RequestFactory buildRequest, std::shared_ptr<IAnswerDecoder> decoder,
                          CancellationToken token) override;
  // No error means that the token was refreshed.
  Task<ErrorInfo> HandleError(std::string errorMessage, ErrorType errorType, CancellationToken token);
  Task<ErrorInfo> RefreshToken(CancellationToken token);
  HttpRequest BuildRefreshToken() const;
  void EndRefresh(const ErrorInfo& outcome);

  IHttpRequestService& _httpRequestService;
  const AuthorizedRequestBuilder& _requestBuilder;
  const IUserService& _userService;
  IUserUpdateService& _userUpdateService;
  // While a refresh runs, new requests wait here rather than go out with the old token.
  std::optional<CompletionSource<ErrorInfo>> _refreshTokenTask;
};

struct AuthorizedHttpServiceInstaller {
  static void InstallBindings(Container& container, const AuthorizedRequestBuilderConfiguration& builderConfiguration);
};

}  // namespace mornetta
