#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/fields.hpp"
#include "services/deployment_settings.hpp"
#include "services/http/http_request.hpp"

// What goes to the game's backend and what comes back. The member names and their order are its contract.

namespace mornetta {

namespace AuthorizedHttpConstants {
inline constexpr const char* HeaderApiKey = "X-API-KEY";
inline constexpr const char* HeaderAcceptEncoding = "accept-encoding";
}  // namespace AuthorizedHttpConstants

namespace ServerErrorCode {
inline constexpr const char* Undefined = "Undefined";
inline constexpr const char* ApiJwtException = "ApiJwtException";
inline constexpr const char* ApiSigException = "ApiSigException";
inline constexpr const char* ApiValidationException = "ApiValidationException";
inline constexpr const char* ApiFacebookException = "ApiFacebookException";
inline constexpr const char* ApiSecurityException = "ApiSecurityException";
inline constexpr const char* ApiRateLimitException = "ApiRateLimitException";
}  // namespace ServerErrorCode

// The base of every request body.
struct AuthorizedRequest {
  std::string ts;  // Unix time in milliseconds

  void GenerateTs();
  void Describe(Fields& fields) { fields("ts", ts); }
};

template <std::derived_from<AuthorizedRequest> TContent>
struct AuthorizedHttpRequestData : FluentRequestOutline<AuthorizedHttpRequestData<TContent>> {
  static constexpr std::chrono::seconds InternalTimeoutSeconds = 5s;

  // Without a token the header is still sent, empty.
  explicit AuthorizedHttpRequestData(const std::optional<std::string>& accessToken) {
    ChangeHeaders({{AuthorizedHttpConstants::HeaderApiKey, accessToken.value_or("")},
                   {AuthorizedHttpConstants::HeaderAcceptEncoding, "gzip"}})
        .AddTimeoutSeconds(InternalTimeoutSeconds)
        .AddRetryService(RequestRetryService::Of({3s, 10s}));
  }

  AuthorizedHttpRequestData& AddContent(TContent content) { return this->Set(Content, std::move(content)); }
  AuthorizedHttpRequestData& ChangeHeaders(std::vector<Header> headers) {
    return this->Set(this->Header, std::move(headers));
  }

  std::optional<TContent> Content;
};

// What goes on the wire: a body, and the signature of its compact text.
struct RequestObject {
  Json request_data;
  std::string sig;

  void Describe(Fields& fields);
};

struct ResponseError {
  std::string message;
  std::string code;
  std::vector<std::string> validation;
  std::string trace;

  void Describe(Fields& fields);
};

template <class TData>
struct ResponseData {
  std::optional<TData> data;
  ResponseError error;
  std::string sig;
  bool success = false;

  void Describe(Fields& fields) {
    fields("data", data);
    fields("error", error);
    fields("sig", sig);
    fields("success", success);
  }
};

// The response with the envelope's `data` in place of the envelope.
template <class TData>
HttpResponse<TData> Unwrapped(const HttpResponse<ResponseData<TData>>& response) {
  return response.With(response.Response ? response.Response->data : std::nullopt);
}

// Addresses, stamps and signs requests, for the first production environment.
class AuthorizedRequestBuilder {
 public:
  explicit AuthorizedRequestBuilder(const AuthorizedRequestBuilderConfiguration& configuration);

  // False when the settings name no production environment; building is then an `InvalidOperationException`.
  bool HasEnvironment() const { return _environment.has_value(); }
  const std::string& ServerUrl() const { return Chosen().serverUrl; }

  template <class TContent>
  HttpRequest Build(AuthorizedHttpRequestData<TContent> data) const {
    if (!data.Content) return Address(data, "");
    data.Content->GenerateTs();
    return Address(data, Sign(WriteJson(*data.Content, JsonStyle::Field)));
  }

 private:
  const EnvironmentConfiguration& Chosen() const;
  std::string Sign(const Json& content) const;
  HttpRequest Address(const RequestOutline& outline, std::string body) const;

  std::string _gameEndPoint;
  std::optional<EnvironmentConfiguration> _environment;
};

}  // namespace mornetta
