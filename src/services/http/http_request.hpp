/*
 * Describes HTTP requests, their retry policy and their outcome. A caller fills an HttpRequestData
 * through its chained Add methods, and DefaultRequestBuilder turns it into an HttpRequest, with
 * the content written as compact JSON. The sender reads that request, asks its retry service how
 * long to wait after a failed attempt and answers with an HttpResponse. The outline holds what
 * does not depend on how the address and the body are made.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/core/time.hpp"
#include "engine/json/fields.hpp"
#include "engine/ports/http.hpp"

namespace mornetta {

// The sender writes these names in capitals as the HTTP verb, so renaming one changes what is
// sent.
enum class RequestMethod { Post, Get, Put, Delete, Patch };

// None must stay first: a response built without an error type gets the zero value, which has to
// mean success.
enum class ErrorType { None, RequestParseError, RequestCanceled, NoResponseError, WebRequestError, Unknown };

class IRequestRetryService {
 public:
  virtual ~IRequestRetryService() = default;
  // The wait before the next attempt, after `retryNum` retries; none when there is to be no more.
  virtual std::optional<std::chrono::milliseconds> RetryAvailable(int retryNum) const = 0;
};

class RequestRetryService final : public IRequestRetryService {
 public:
  using Delays = std::vector<std::chrono::milliseconds>;

  static std::shared_ptr<const IRequestRetryService> Of(Delays delays) {
    return std::make_shared<RequestRetryService>(std::move(delays));
  }
  explicit RequestRetryService(Delays delays) : _delays(std::move(delays)) {}

  std::optional<std::chrono::milliseconds> RetryAvailable(int retryNum) const override {
    // With delays of 3, 10 and 20 seconds, retryNum 0 gives 3 s, 2 gives 20 s and 3 gives none,
    // which makes four attempts in all. An empty list means a single attempt.
    return retryNum >= 0 && retryNum < std::ssize(_delays) ? std::optional(_delays[retryNum]) : std::nullopt;
  }

 private:
  Delays _delays;
};

struct RequestParams {
  std::string Path;     // the whole address
  std::string Content;  // empty for no body
  std::chrono::seconds Timeout{};
  // The type is qualified because the member of the same name hides it inside the struct.
  mornetta::RequestMethod RequestMethod{};
  std::vector<mornetta::Header> Header;
};

// It may be sent any number of times.
struct HttpRequest {
  mornetta::RequestParams RequestParams;
  // May be null, which the sender takes as no retries.
  std::shared_ptr<const IRequestRetryService> RetryService;
};

template <class TResponse>
struct HttpResponse {
  // The message comes before the code here, although the members are declared the other way round.
  // Both are strings, so swapped arguments would still compile.
  HttpResponse(std::optional<TResponse> response, mornetta::ErrorType errorType = {}, std::string errorMessage = {},
               std::string errorCode = {})
      : Response(std::move(response)),
        ErrorType(errorType),
        ErrorCode(std::move(errorCode)),
        ErrorMessage(std::move(errorMessage)) {}

  // Goes by the error type and not by Response, which is also empty after a success with an empty
  // typed body.
  bool Failed() const { return ErrorType != mornetta::ErrorType::None; }
  // The same outcome, around another answer.
  template <class Other>
  HttpResponse<Other> With(std::optional<Other> response) const {
    return {std::move(response), ErrorType, ErrorMessage, ErrorCode};
  }

  std::optional<TResponse> Response;
  mornetta::ErrorType ErrorType;
  std::string ErrorCode;
  std::string ErrorMessage;
};

using TextResponse = HttpResponse<std::string>;

// A failure that the sender turns into a response of that kind.
class RequestException : public Exception {
 public:
  RequestException(mornetta::ErrorType errorType, const std::string& message)
      : Exception(message), ErrorType(errorType) {}

  mornetta::ErrorType ErrorType;
};

// What the plain and the signed descriptions of a request have in common.
struct RequestOutline {
  std::string Route;
  mornetta::RequestMethod RequestMethod = mornetta::RequestMethod::Post;
  std::vector<mornetta::Header> Header;
  std::chrono::seconds TimeoutSeconds{};
  std::shared_ptr<const IRequestRetryService> RetryService;

  HttpRequest ToRequest(std::string address, std::string body) const {
    // Filled by position, so the order must follow the members of RequestParams. The method and
    // headers are copied and the retry service is shared, which leaves the outline fit for another
    // request.
    return {{std::move(address), std::move(body), TimeoutSeconds, RequestMethod, Header}, RetryService};
  }
};

// Self must be the struct that derives from this one: the setters cast to it, so that a chain
// keeps the derived type and can go on to its own methods.
template <class Self>
struct FluentRequestOutline : RequestOutline {
  Self& AddRoute(std::string route) { return Set(Route, std::move(route)); }
  Self& AddRequestMethod(mornetta::RequestMethod method) { return Set(RequestMethod, method); }
  Self& AddTimeoutSeconds(std::chrono::seconds timeout) { return Set(TimeoutSeconds, timeout); }
  Self& AddRetryService(std::shared_ptr<const IRequestRetryService> policy) { return Set(RetryService, policy); }

 protected:
  template <class Member, class Value>
  Self& Set(Member& member, Value value) {
    member = std::move(value);
    return static_cast<Self&>(*this);
  }
};

// A plain request, whose route is the whole address.
struct HttpRequestData : FluentRequestOutline<HttpRequestData> {
  // The limit for each attempt, not for the request with its retries.
  static constexpr std::chrono::seconds InternalTimeoutSeconds = 60s;
  static inline const RequestRetryService::Delays Retries{3s, 10s, 20s};

  // The defaults; a later Add call replaces them.
  HttpRequestData() { AddTimeoutSeconds(InternalTimeoutSeconds).AddRetryService(RequestRetryService::Of(Retries)); }

  template <class Record>
  HttpRequestData& AddContent(const Record& content) {
    // Written to JSON at once, so the record need not outlive this call.
    return Set(Content, WriteJson(content, JsonStyle::Field));
  }
  // Replaces the list.
  HttpRequestData& AddHeader(std::vector<mornetta::Header> header) { return Set(Header, std::move(header)); }

  std::optional<Json> Content;
};

class DefaultRequestBuilder {
 public:
  HttpRequest Build(const HttpRequestData& data) const {
    // Without content the body is empty, which stands for no body.
    return data.ToRequest(data.Route, data.Content ? data.Content->Compact() : "");
  }
};

}  // namespace mornetta
