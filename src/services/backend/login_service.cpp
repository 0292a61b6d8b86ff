/*
 * Logs the player in and fills the session from the answer. Both `Login` overloads pick a route
 * and a social token and hand over to `Authorize`, which builds the signed body, sends it and
 * checks the answer for an access token. Tokens and accounts are then written through
 * `IUserUpdateService`, and `Flush` clears them by the same way. The body draws on the device, the
 * application and the install date kept in the preferences.
 */
#include "services/backend/login_service.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/application.hpp"
#include "engine/container/container.hpp"
#include "engine/core/enum.hpp"
#include "engine/locale/culture.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/clock.hpp"
#include "engine/ports/device.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/util/log_manager.hpp"
#include "services/backend/authorized_request.hpp"
#include "services/backend/user_service.hpp"
#include "services/http/http_service.hpp"

namespace mornetta {
namespace {

// Renaming this key would make existing installs lose their date and report the day of their next
// login instead.
constexpr std::string_view InstallDateKey = "install_date";

// Derives from `AuthorizedRequest` because the request template demands it and the builder stamps
// `ts` through it.
struct AuthorizationRequestData : AuthorizedRequest {
  std::string facebook_access_token;
  std::string device_id;
  std::string application_id;
  std::string appsflyer_id;
  std::string version;
  std::string language;
  std::string platform;
  std::int64_t install_date = 0;
  bool is_old = false;
  std::string campaign;
  std::string traffic_type;

  void Describe(Fields& fields) {
    // The base goes first, so `ts` leads the body.
    AuthorizedRequest::Describe(fields);
    fields("facebook_access_token", facebook_access_token);
    fields("device_id", device_id);
    fields("application_id", application_id);
    fields("appsflyer_id", appsflyer_id);
    fields("version", version);
    fields("language", language);
    fields("platform", platform);
    fields("install_date", install_date);
    fields("is_old", is_old);
    fields("campaign", campaign);
    fields("traffic_type", traffic_type);
  }
};

// The `data` of a login answer. Only `accessToken` decides whether the login counts; an empty
// `refreshToken` is stored as it is, and `TryGetRefreshToken` then gives none.
struct AuthorizationResponseData {
  std::string accessToken;
  std::string refreshToken;
  std::vector<UserInfo> accounts;

  void Describe(Fields& fields) {
    fields("accessToken", accessToken);
    fields("refreshToken", refreshToken);
    fields("accounts", accounts);
  }
};

// As the backend knows languages: "English", "ChineseSimplified".
std::string SystemLanguageName(const std::string& code) {
  // Keeps what stands before the first separator: "pt-BR" and "pt_BR" both give "pt". With no
  // separator the whole code is kept.
  const std::string language = code.substr(0, code.find_first_of("-_"));
  if (language == "zh") {
    // The script or region decides, and case matters: "zh-Hant" and "zh-HK" are traditional, while
    // "zh-CN" and a bare "zh" are simplified.
    const bool traditional = code.ends_with("TW") || code.ends_with("HK") || code.find("Hant") != std::string::npos;
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  // A language that has no name is called by its code.
  const std::string name = Culture(language).EnglishName();
  // The comparison ignores case, so a culture that merely echoes the code counts as unnamed.
  // Spaces are dropped to give the one-word form.
  return language.empty() || ToLower(name) == ToLower(language) ? "Unknown" : ReplaceAll(name, " ", "");
}

// Unix seconds of the first login. A stored date that is not a number starts anew, or no login could be built again.
std::int64_t InstallDate() {
  if (const auto stored = ParseNumber<std::int64_t>(Prefs().GetString(InstallDateKey))) return *stored;
  const std::int64_t now = std::chrono::floor<std::chrono::seconds>(Clock().Now()).time_since_epoch().count();
  // Stored at once, so that later logins send this same date and not their own.
  Prefs().SetString(InstallDateKey, std::to_string(now));
  return now;
}

// Gathers the body of a login. It also has a lasting effect: on the first login `InstallDate`
// writes the date to the preferences.
AuthorizedHttpRequestData<AuthorizationRequestData> BuildAuthorization(const std::string& route, const LoginInfo& info,
                                                                       const std::string& socialToken) {
  // No access token is passed, even if the session still holds one. `ts` stays empty here, as the
  // builder stamps it just before signing. The designated fields have to follow the order in which
  // the struct declares them, or this does not compile.
  return AuthorizedHttpRequestData<AuthorizationRequestData>(std::nullopt)
      .AddRoute(route)
      .AddContent({
          .facebook_access_token = socialToken,
          .device_id = Device().UniqueIdentifier(),
          .application_id = std::string(ApplicationState::kIdentifier),
          .appsflyer_id = info.ExternalAnalyticsID,
          .version = std::string(ApplicationState::kVersion),
          .language = SystemLanguageName(Device().Language()),
          .platform = std::string(EnumName(Device().System())),
          .install_date = InstallDate(),
          .is_old = !info.IsFirstSession,
          .campaign = info.Campaign,
          .traffic_type = info.TrafficType,
      });
}

}  // namespace

// The plain login shares the body of the social one, with an empty social token.
Task<bool> LoginService::Login(LoginInfo loginInfo, CancellationToken token) {
  _logger.LogInformation("{0} Login", LogTag);
  return Authorize(_settings.route, std::move(loginInfo), "", token);
}

Task<bool> LoginService::Login(SocialLoginInfo loginInfo, CancellationToken token) {
  _logger.LogInformation("{0} Social login", LogTag);
  // `Authorize` takes a `LoginInfo`, so the social part is cut off in the copy and the token has
  // to travel as an argument of its own.
  return Authorize(_settings.routeSocial, loginInfo, loginInfo.SocialToken, token);
}

// Removes the pair but leaves an empty account list rather than none. `IsAuthorized` is false
// afterwards and `DefaultAccount` gives nothing.
void LoginService::Flush() {
  _logger.LogInformation("{0} Flush token", LogTag);
  _userUpdateService.UpdateToken(std::nullopt);
  _userUpdateService.UpdateAccounts(std::vector<UserInfo>());
}

// The strings and the login info are taken by value because a coroutine can outlive the caller's
// arguments: `route` is still read after the await.
Task<bool> LoginService::Authorize(std::string route, LoginInfo loginInfo, std::string socialToken,
                                   CancellationToken token) {
  // Has to come before `Build`, which throws when there is no environment.
  if (!_requestBuilder.HasEnvironment()) co_return false;

  const HttpRequest request = _requestBuilder.Build(BuildAuthorization(route, loginInfo, socialToken));
  // Unwrapping leaves no `Response` when the envelope came without `data`, so the check below
  // covers that case together with a failed send.
  const auto answer =
      Unwrapped(co_await _requestService.Request<ResponseData<AuthorizationResponseData>>(request, token));
  const auto& data = answer.Response;
  if (!data || data->accessToken.empty()) {
    // A request that failed was logged by the sender; an answer without a token is told here.
    if (!answer.Failed()) LogManager::GetLogger<LoginService>().LogWarning("The login at {0} gave no token.", route);
    // An answer that arrived but held no token has no error type of its own, and is reported as
    // `NoResponseError`.
    _logger.LogError("{0} Authorization failed with error {1}", LogTag,
                     answer.Failed() ? answer.ErrorType : ErrorType::NoResponseError);
    co_return false;
  }

  // The session is touched only from here on, past the last early return. No await stands between
  // the two updates, so the tokens and accounts of one answer go in together.
  _userUpdateService.UpdateToken(TokenPair::CreateTokenPair(data->accessToken, data->refreshToken));
  _userUpdateService.UpdateAccounts(data->accounts);
  _logger.LogInformation("{0} Authorization success. Token updated", LogTag);
  co_return true;
}

void VantorelLoginServiceInstaller::InstallBindings(Container& container, const LoginSettings& loginSettings) {
  // The settings are copied into an instance for the container, because `LoginService` keeps only
  // a reference and the argument may be the temporary made by the default `{}`.
  container.BindInstance(std::make_shared<LoginSettings>(loginSettings));
  container.Bind<UserLoginLogger>();
  // One class serves both kinds of login, so callers can depend on just the interface they need.
  container.Bind<LoginService>().As<ILoginService, ISocialLoginService>();
}

}  // namespace mornetta
