/*
 * Answers questions about the session's tokens and accounts, and masks the tokens in text. The
 * helpers treat a missing pair and an empty token alike, so callers have one case to test.
 */
#include "services/backend/user_service.hpp"

#include "engine/container/container.hpp"
#include "engine/json/fields.hpp"
#include "services/http/http_service.hpp"

namespace mornetta {

std::optional<std::string> TryGetAccessToken(const std::optional<TokenPair>& pair) {
  return pair && !pair->AccessToken().empty() ? std::optional(pair->AccessToken()) : std::nullopt;
}

std::optional<std::string> TryGetRefreshToken(const std::optional<TokenPair>& pair) {
  return pair && !pair->RefreshToken().empty() ? std::optional(pair->RefreshToken()) : std::nullopt;
}

std::string WithoutTokens(std::string text, const std::optional<TokenPair>& pair) {
  // A missing or empty token is skipped. The second mask works on the result of the first, so both
  // tokens are covered.
  for (const auto& token : {TryGetAccessToken(pair), TryGetRefreshToken(pair)}) {
    if (token) text = MaskSecret(text, *token);
  }
  return text;
}

void UserInfo::Describe(Fields& fields) { fields("userId", userId); }

std::optional<UserInfo> UserService::DefaultAccount() const {
  // The first account in the backend's order, or none when the list is missing or empty.
  return _accounts && !_accounts->empty() ? std::optional(_accounts->front()) : std::nullopt;
}

void UserServiceInstaller::InstallBindings(Container& container) {
  // Both interfaces must lead to the same object, or readers would not see what a login stores.
  container.Bind<UserService>().As<IUserService, IUserUpdateService>();
}

}  // namespace mornetta
