#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/logger.hpp"
#include "engine/tasks/task.hpp"
#include "services/http/http_request.hpp"
#include "services/module_settings.hpp"

namespace mornetta {

class Container;

// Decodes the body of a typed request, so that the senders need not be templates.
class IAnswerDecoder {
 public:
  virtual ~IAnswerDecoder() = default;
  virtual void Decode(std::string_view body) = 0;
  virtual std::string DecodedAsJson() const = 0;
};

template <class T>
struct AnswerDecoder final : IAnswerDecoder {
  void Decode(std::string_view body) override {
    if (!body.empty()) value = FromFieldJson<T>(body);
  }
  std::string DecodedAsJson() const override { return value ? ToFieldJson(*value) : ""; }

  std::optional<T> value;
};

// Sends a request, with its retries. A failure comes back as a response; only a cancellation during the wait for a
// retry is raised.
class IHttpRequestService {
 public:
  virtual ~IHttpRequestService() = default;

  // An empty body is a success with no response.
  template <class TResponse>
  Task<HttpResponse<TResponse>> Request(HttpRequest request, CancellationToken token) {
    const auto decoder = std::make_shared<AnswerDecoder<TResponse>>();
    const auto response = co_await Send(std::move(request), decoder, token);
    co_return response.With(std::move(decoder->value));
  }
  Task<TextResponse> Request(HttpRequest request, CancellationToken token) {
    return Send(std::move(request), nullptr, std::move(token));
  }

  // Both forms: the typed one has a decoder.
  virtual Task<TextResponse> Send(HttpRequest request, std::shared_ptr<IAnswerDecoder> decoder,
                                  CancellationToken token) = 0;
};

class HttpService final : public IHttpRequestService {
 public:
  static constexpr int SuccessCode = 200;

  explicit HttpService(IHttp& http);

  // A request that is given up is logged once, with its route and what went wrong; a cancelled one is not.
  Task<TextResponse> Send(HttpRequest request, std::shared_ptr<IAnswerDecoder> decoder,
                          CancellationToken token) override;

 private:
  IHttp& _http;
  Logger _logger;
};

class HttpServiceDecorator : public IHttpRequestService {
 protected:
  explicit HttpServiceDecorator(std::shared_ptr<IHttpRequestService> httpRequestService)
      : HttpRequestService(std::move(httpRequestService)) {}

  const std::shared_ptr<IHttpRequestService> HttpRequestService;
};

// Logs every call under a number of its own, without its credentials.
class LoggerHttpServiceDecorator final : public HttpServiceDecorator {
 public:
  LoggerHttpServiceDecorator(const std::shared_ptr<IHttpRequestService>& httpRequestService, const Logger& logger)
      : HttpServiceDecorator(httpRequestService), _logger(logger) {}

  Task<TextResponse> Send(HttpRequest request, std::shared_ptr<IAnswerDecoder> decoder,
                          CancellationToken token) override;

 private:
  Logger _logger;
  int _counter = -1;
};

inline constexpr std::string_view kCredentialMask = "***";

// A body that is fit for a log: members whose name has "token" in it are masked. Text that is not JSON has no members
// to tell apart, so it is masked whole when it has that word.
std::string MaskTokens(std::string_view body);
// Masks a known secret wherever it stands in the text, as it is and as JSON writes it between quotes.
std::string MaskSecret(std::string_view text, std::string_view secret);

struct HttpServiceInstaller {
  static void InstallBindings(Container& container, const HttpServiceConfiguration& configuration = {});
};

}  // namespace mornetta
