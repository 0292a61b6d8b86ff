/*
 * Declares the plain and the social login, which share one service. A caller fills a `LoginInfo`
 * or a `SocialLoginInfo`, awaits `Login` and gets a bool, while the tokens and accounts themselves
 * go into the user session. The service keeps references to its collaborators and holds no login
 * state of its own.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/tasks/task.hpp"
#include "services/module_loggers.hpp"

namespace mornetta {

// Forward declarations are enough, since this header uses these types only by reference.
class AuthorizedRequestBuilder;
class Container;
class IHttpRequestService;
class IUserUpdateService;

// What the caller knows about the player and the install; the service adds the device, version and
// date itself.
struct LoginInfo {
  LoginInfo(std::string externalAnalyticsID, std::string campaign, std::string trafficType, bool isFirstSession)
      : ExternalAnalyticsID(std::move(externalAnalyticsID)),
        Campaign(std::move(campaign)),
        TrafficType(std::move(trafficType)),
        IsFirstSession(isFirstSession) {}
  // For a player with no known campaign: campaign and traffic type are left empty.
  LoginInfo(std::string externalAnalyticsID, bool isFirstSession)
      : LoginInfo(std::move(externalAnalyticsID), "", "", isFirstSession) {}

  std::string ExternalAnalyticsID;
  std::string Campaign;
  std::string TrafficType;
  // Sent inverted, as `is_old`: true here becomes false there.
  bool IsFirstSession;
};

struct SocialLoginInfo : LoginInfo {
  SocialLoginInfo(std::string externalAnalyticsID, std::string campaign, std::string trafficType, bool isFirstSession,
                  std::string socialToken)
      : LoginInfo(std::move(externalAnalyticsID), std::move(campaign), std::move(trafficType), isFirstSession),
        SocialToken(std::move(socialToken)) {}
  SocialLoginInfo(std::string externalAnalyticsID, bool isFirstSession, std::string socialToken)
      : SocialLoginInfo(std::move(externalAnalyticsID), "", "", isFirstSession, std::move(socialToken)) {}

  // Goes out as `facebook_access_token`, on the social route only.
  std::string SocialToken;
};

class ILoginService {
 public:
  virtual ~ILoginService() = default;

  // True when the session was filled; a failure leaves it as it was. With no backend in the settings, false at once.
  virtual Task<bool> Login(LoginInfo loginInfo, CancellationToken token) = 0;
  // Empties the session.
  virtual void Flush() = 0;
};

// Kept apart from `ILoginService`, so a caller that only offers the social login sees neither the
// plain one nor `Flush`.
class ISocialLoginService {
 public:
  virtual ~ISocialLoginService() = default;
  // Gives true and false on the same terms as the plain login, since both end in `Authorize`.
  virtual Task<bool> Login(SocialLoginInfo loginInfo, CancellationToken token) = 0;
};

// The argument's type picks the overload: passing a `SocialLoginInfo` uses the social route and
// sends its token.
class LoginService final : public ILoginService, public ISocialLoginService {
 public:
  static constexpr const char* LogTag = "[LoginService]";

  LoginService(IUserUpdateService& userUpdateService, IHttpRequestService& requestService,
               const AuthorizedRequestBuilder& requestBuilder, const LoginSettings& loginSettings,
               const UserLoginLogger& logger)
      : _userUpdateService(userUpdateService),
        _requestService(requestService),
        _requestBuilder(requestBuilder),
        _settings(loginSettings),
        _logger(logger) {}

  Task<bool> Login(LoginInfo loginInfo, CancellationToken token) override;
  Task<bool> Login(SocialLoginInfo loginInfo, CancellationToken token) override;
  void Flush() override;

 private:
  // The common path of both logins; an empty `socialToken` marks the plain one.
  Task<bool> Authorize(std::string route, LoginInfo loginInfo, std::string socialToken, CancellationToken token);

  // The collaborators are held by reference, so they must outlive the service and any login still
  // running.
  IUserUpdateService& _userUpdateService;
  IHttpRequestService& _requestService;
  const AuthorizedRequestBuilder& _requestBuilder;
  const LoginSettings& _settings;
  const UserLoginLogger& _logger;
};

struct VantorelLoginServiceInstaller {
  static void InstallBindings(Container& container, const LoginSettings& loginSettings = {});
};

}  // namespace mornetta
