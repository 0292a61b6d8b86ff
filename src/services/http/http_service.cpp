/*
 * Sends requests with retries and turns failures into responses. HttpService makes the attempts,
 * and an optional decorator around it logs each call with token members masked. Only an attempt
 * that reports Failed() is retried; an answer with the wrong status, or one that cannot be
 * decoded, ends the request at once. The typed and the plain requests share this path and differ
 * in whether a decoder is passed.
 */
#include "services/http/http_service.hpp"

#include <exception>

#include <fmt/format.h>

#include "engine/container/container.hpp"
#include "engine/core/enum.hpp"
#include "engine/locale/text.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/util/log_manager.hpp"

namespace mornetta {
namespace {

WebRequest ToWebRequest(const RequestParams& params) {
  return {params.Path, ToUpper(EnumName(params.RequestMethod)), params.Header, params.Content, params.Timeout};
}

// Any status but 200 is an error, even another 2xx. The error type depends on whether the caller
// wanted a typed answer.
TextResponse ReadCompleted(WebResult answer, IAnswerDecoder* decoder) {
  if (answer.status != HttpService::SuccessCode) {
    throw RequestException(decoder ? ErrorType::RequestParseError : ErrorType::WebRequestError, answer.error);
  }
  // Decode comes before the body is moved into the response. If it throws, Send reports the error
  // as Unknown.
  if (decoder) decoder->Decode(answer.body);
  return {std::move(answer.body)};
}

// Ignores case, so "accessToken" and "TOKEN_ID" both match.
bool MentionsToken(std::string_view text) { return ToLower(text).find("token") != std::string::npos; }

// Walks arrays and objects to any depth. A member whose name matches is replaced whole, even if it
// holds an object: {"authToken":{"a":1},"n":2} becomes {"authToken":"***","n":2}.
Json Masked(const Json& json) {
  if (json.IsArray()) {
    auto items = json.Items();
    for (auto& item : items) item = Masked(item);
    return Json::Array(std::move(items));
  }
  if (!json.IsObject()) return json;
  auto members = json.Members();
  for (auto& [name, value] : members) value = MentionsToken(name) ? Json(kCredentialMask) : Masked(value);
  return Json::Object(std::move(members));
}

// The path alone: the address before it, with whatever credentials it may hold, and the query after it stay out of the
// log.
std::string_view RouteOf(std::string_view url) {
  const auto scheme = url.find("://");
  // Skips the three characters of "://", so that its slashes are not taken for the start of the
  // path.
  const auto start = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
  if (start == std::string_view::npos) return "/";
  // Without a query or fragment the length comes out huge, and substr cuts it off at the end of
  // the text.
  return url.substr(start, url.find_first_of("?#", start) - start);
}

}  // namespace

HttpService::HttpService(IHttp& http) : _http(http), _logger(LogManager::GetLogger<HttpService>()) {}

Task<TextResponse> HttpService::Send(HttpRequest request, std::shared_ptr<IAnswerDecoder> decoder,
                                     CancellationToken token) {
  // A view into the request's own path, which stays valid because the coroutine holds the request
  // by value and never moves it.
  const auto route = RouteOf(request.RequestParams.Path);
  // Once a request, when it is given up: never its headers or body, which carry the tokens and the signature.
  const auto fail = [&](TextResponse response, std::string_view why, int attempts) {
    _logger.LogWarning("The request to {0} failed after {1} attempt(s): {2}", route, attempts, why);
    return response;
  };
  for (int retries = 0;; ++retries) {
    // Declared outside the try, because the handlers and the code after them read its status,
    // error and body.
    WebResult attempt;
    try {
      attempt = co_await _http.Send(ToWebRequest(request.RequestParams), token);
      if (!attempt.Failed()) co_return ReadCompleted(std::move(attempt), decoder.get());
    } catch (const OperationCanceled&) {
      if (!token.IsCancellationRequested()) throw;  // the game is shutting down
      co_return TextResponse(std::nullopt, ErrorType::RequestCanceled, "The operation was canceled.");
    } catch (const RequestException& failure) {
      const auto why = attempt.error.empty() ? fmt::format("HTTP status {}", attempt.status) : attempt.error;
      co_return fail(TextResponse(std::nullopt, failure.ErrorType, failure.what()), why, retries + 1);
    } catch (const std::exception& failure) {
      co_return fail(TextResponse(std::nullopt, ErrorType::Unknown, failure.what()), failure.what(), retries + 1);
    }

    const auto delay = request.RetryService ? request.RetryService->RetryAvailable(retries) : std::nullopt;
    // Outside the try, so a cancellation raised during the wait goes to the caller.
    co_await Delay(delay.value_or(0ms), token);
    if (!delay) {
      co_return fail(
          TextResponse(std::nullopt, ErrorType::WebRequestError, attempt.body, std::to_string(attempt.status)),
          attempt.error, retries + 1);
    }
  }
}

Task<TextResponse> LoggerHttpServiceDecorator::Send(HttpRequest request, std::shared_ptr<IAnswerDecoder> decoder,
                                                    CancellationToken token) {
  // Kept in a local because other calls may raise the counter while this one waits. The first call
  // gets 0.
  const int number = ++_counter;
  const RequestParams& params = request.RequestParams;
  _logger.LogInformation("[{0}] Request {1} : {2}", number, params.RequestMethod, params.Path);
  _logger.LogInformation("[{0}] With data : {1}", number, MaskTokens(params.Content));

  const TextResponse response = co_await HttpRequestService->Send(request, decoder, token);

  if (decoder) _logger.LogInformation("[{0}] Response {1} : {2}", number, params.RequestMethod, params.Path);
  if (response.Failed()) {
    _logger.LogError("[{0}] Response error : code {1} with message {2}", number, response.ErrorType,
                     MaskTokens(response.ErrorMessage));
  } else {
    // A typed answer is logged as decoded and written back to JSON, so members that the type does
    // not know are absent.
    _logger.LogInformation("[{0}] Response data {1}", number,
                           MaskTokens(decoder ? decoder->DecodedAsJson() : response.Response.value_or("")));
  }
  co_return response;
}

std::string MaskTokens(std::string_view body) {
  if (!MentionsToken(body)) return std::string(body);
  const auto [json, error] = Json::Salvage(body);
  // Text with the word in it that does not parse cleanly is masked whole, since a token could
  // stand anywhere in it.
  return error ? std::string(kCredentialMask) : Masked(json).Compact();
}

std::string MaskSecret(std::string_view text, std::string_view secret) {
  if (secret.empty()) return std::string(text);
  const std::string quoted = Json(std::string(secret)).Compact();
  // Drops the quotes that JSON puts around the string, leaving the escaped form: for a secret a"b
  // this is a\"b.
  const std::string_view written = std::string_view(quoted).substr(1, quoted.size() - 2);
  std::string masked = ReplaceAll(text, written, kCredentialMask);
  // The second pass is needed only when escaping changed the secret.
  return written == secret ? masked : ReplaceAll(masked, secret, kCredentialMask);
}

void HttpServiceInstaller::InstallBindings(Container& container, const HttpServiceConfiguration& configuration) {
  if (configuration.VerboseLoggingEnabled()) {
    container.BindMethod<IHttpRequestService>([](Container& services) {
      // Created directly, since resolving the interface here would lead back to this method.
      const std::shared_ptr<IHttpRequestService> plain = services.Create<HttpService>();
      return services.Create<LoggerHttpServiceDecorator>(plain);
    });
  } else {
    container.Bind<HttpService>().As<IHttpRequestService>();
  }
  container.Bind<DefaultRequestBuilder>();
}

}  // namespace mornetta
