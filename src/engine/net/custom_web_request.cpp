/*
 * Sends GET and JSON POST requests, and tries again when they fail. The public calls only build a
 * WebRequest; Send runs the loop, and Attempt turns exceptions into results so that the loop has a
 * single kind of failure to look at. The try count belongs to the object and is shared by its
 * calls.
 */
#include "engine/net/custom_web_request.hpp"

#include <exception>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {
namespace {

// Every way of failing, as a result.
Task<WebResult> Attempt(WebRequest request, CancellationToken token) {
  try {
    co_return co_await Http().Send(std::move(request), token);
  } catch (const OperationCanceled&) {
    // Turning this one into a result would make Send try again; rethrown, it ends the loop.
    if (!token.IsCancellationRequested()) throw;  // the game is shutting down
    co_return WebResult{.error = "The request was cancelled"};
  } catch (const std::exception& failure) {
    co_return WebResult{.error = failure.what()};
  }
}

}  // namespace

Task<std::string> CustomWebRequest::SendGetAsync(Seconds timeout, int maxTryCount, std::string url,
                                                 CancellationToken token) {
  return Send({.url = std::move(url), .timeout = timeout}, maxTryCount, token);
}

Task<std::string> CustomWebRequest::SendPostAsync(Seconds timeout, int maxTryCount, std::string url, std::string data,
                                                  CancellationToken token) {
  return SendPostWithSpecificHeaderAsync(timeout, maxTryCount, std::move(url), std::move(data), {}, token);
}

Task<std::string> CustomWebRequest::SendPostWithSpecificHeaderAsync(Seconds timeout, int maxTryCount, std::string url,
                                                                    std::string data, HeaderFields headerFields,
                                                                    CancellationToken token) {
  std::vector<Header> headers{{"Content-Type", "application/json"}};
  for (const auto& [name, value] : headerFields) {
    // Header names ignore case, so a caller's "content-type" replaces the default instead of being
    // sent beside it. Of two names that differ only in case, the later wins.
    std::erase_if(headers, [&](const Header& header) { return ToLower(header.Key) == ToLower(name); });
    headers.push_back({name, value});
  }
  return Send({std::move(url), "POST", std::move(headers), std::move(data), timeout}, maxTryCount, token);
}

Task<std::string> CustomWebRequest::Send(WebRequest request, int maxTryCount, CancellationToken token) {
  const bool logged = request.method == "POST";
  do {
    if (logged) {
      Console::Log("Request to " + request.url);
      Console::Log("--With Data  " + request.body);
    }
    // Never reset. With a limit of 3, a first call that keeps failing sends three times; a second
    // call on the same object then sends once, because the limit is tested after sending.
    ++_requestTryCount;
    const WebResult result = co_await Attempt(request, token);
    if (!result.Failed()) co_return result.body;

    if (logged)
      Console::LogError(fmt::format("Error while receiving data from {} trace {}", request.url, result.error));
    // Must come before the token is replaced, or the caller's cancellation would be lost and the
    // request repeated.
    if (token.IsCancellationRequested()) co_return std::string(CustomWebRequestErrors::CANCELLED);
    token = {};
  } while (_requestTryCount < maxTryCount);
  // The answer whatever the last error was; its own text goes only to the log, and only for a
  // POST.
  co_return std::string(CustomWebRequestErrors::TIMEOUT);
}

}  // namespace mornetta
