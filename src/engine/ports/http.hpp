#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/core/time.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

struct Header {
  std::string Key;
  std::string Value;

  friend bool operator==(const Header&, const Header&) = default;
};

struct WebRequest {
  std::string url;
  std::string method = "GET";
  // Sent in this order, empty values included.
  std::vector<Header> headers;
  // Goes out as JSON unless a header names another type.
  std::string body;
  // Zero means none.
  Seconds timeout{};
};

struct WebResult {
  int status = 0;  // 0 when no answer arrived
  std::string body;
  // Why the request failed: no connection, the time-out, a damaged or oversized body, or a status from 400 up.
  std::string error;

  bool Failed() const { return !error.empty(); }
};

// Web requests. Certificates are verified and gzip is decoded. An address that is not http or https, or a header that
// could break out of its line, is refused with an `ArgumentException`.
class IHttp {
 public:
  // Counted after decoding.
  static constexpr std::size_t kMaxBodySize = 8 << 20;

  virtual ~IHttp() = default;

  // Never holds up a frame.
  virtual Task<WebResult> Send(WebRequest request, CancellationToken token) = 0;
  // Holds up everything, so it is not for use in a running game.
  virtual WebResult SendBlocking(const WebRequest& request) = 0;
  // Whether a request is under way.
  virtual bool IsBusy() const = 0;
};

inline IHttp& Http() { return Ambient<IHttp>::Get(); }

}  // namespace mornetta
