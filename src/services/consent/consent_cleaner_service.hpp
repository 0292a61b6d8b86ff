/*
 * Offers one call that asks for deletion and reports how the request stands. The collaborators
 * come in through the constructor, and nothing about a request is kept between calls.
 */
#pragma once

#include <string>

#include "engine/log/logger.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

class AuthorizedRequestBuilder;
class Container;
class IAuthorizedHttpRequestService;
class IUserService;

// `Pending` comes first and is thereby the value a response starts with.
enum class GdprStatus { Pending, InProgress, Completed, Canceled };
enum class GdprType { Delete, Get, Other, Update };

// Asks the backend to delete the player's data.
class ConsentCleanerService {
 public:
  // Relative to the server URL and game end point, which the builder puts in front.
  static constexpr const char* GdprRoute = "api/gdpr/create";
  static constexpr const char* Type = "delete";
  static constexpr const char* LogTag = "[ConsentCleanerService]";

  ConsentCleanerService(IAuthorizedHttpRequestService& requestService, const AuthorizedRequestBuilder& requestBuilder,
                        const IUserService& userService, const Logger& logger)
      : _requestService(requestService), _requestBuilder(requestBuilder), _userService(userService), _logger(logger) {}

  // The status that the backend reports; any failure is logged, and is `Canceled`.
  Task<GdprStatus> CleanGdprData();

 private:
  // These references must stay valid until a running `CleanGdprData` has ended, as it reads them
  // again after its await.
  IAuthorizedHttpRequestService& _requestService;
  const AuthorizedRequestBuilder& _requestBuilder;
  const IUserService& _userService;
  // Held by value, unlike the services above.
  Logger _logger;
};

struct VantorelConsentCleanerInstaller {
  static void Install(Container& container);
};

}  // namespace mornetta
