#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/ports/http.hpp"

namespace mornetta {

namespace CustomWebRequestErrors {
inline constexpr std::string_view TIMEOUT = "timeout";
inline constexpr std::string_view CANCELLED = "request_cancelled";
}  // namespace CustomWebRequestErrors

// Each call answers the body, or one of the `CustomWebRequestErrors`. A failed attempt is repeated at once, and only
// the first can be cancelled.
class ICustomWebRequest {
 public:
  using HeaderFields = OrderedMap<std::string, std::string>;

  virtual ~ICustomWebRequest() = default;

  virtual Task<std::string> SendGetAsync(Seconds timeout, int maxTryCount, std::string url,
                                         CancellationToken token = {}) = 0;
  virtual Task<std::string> SendPostAsync(Seconds timeout, int maxTryCount, std::string url, std::string data,
                                          CancellationToken token = {}) = 0;
  virtual Task<std::string> SendPostWithSpecificHeaderAsync(Seconds timeout, int maxTryCount, std::string url,
                                                            std::string data, HeaderFields headerFields,
                                                            CancellationToken token = {}) = 0;
};

// A small client that needs no container. Attempts are counted over its whole life, so take a new one for each request.
class CustomWebRequest final : public ICustomWebRequest, public Object {
 public:
  static std::shared_ptr<ICustomWebRequest> Request() { return std::make_shared<CustomWebRequest>(); }

  Task<std::string> SendGetAsync(Seconds timeout, int maxTryCount, std::string url, CancellationToken token) override;
  Task<std::string> SendPostAsync(Seconds timeout, int maxTryCount, std::string url, std::string data,
                                  CancellationToken token) override;
  Task<std::string> SendPostWithSpecificHeaderAsync(Seconds timeout, int maxTryCount, std::string url, std::string data,
                                                    HeaderFields headerFields, CancellationToken token) override;

 private:
  Task<std::string> Send(WebRequest request, int maxTryCount, CancellationToken token);

  int _requestTryCount = 0;
};

}  // namespace mornetta
