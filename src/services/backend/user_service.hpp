#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mornetta {

class Container;
class Fields;

class TokenPair {
 public:
  static TokenPair CreateTokenPair(std::string accessToken, std::string refreshToken) {
    return {std::move(accessToken), std::move(refreshToken)};
  }

  const std::string& AccessToken() const { return _accessToken; }
  const std::string& RefreshToken() const { return _refreshToken; }
  bool IsEmpty() const { return _accessToken.empty(); }

 private:
  TokenPair(std::string accessToken, std::string refreshToken)
      : _accessToken(std::move(accessToken)), _refreshToken(std::move(refreshToken)) {}

  std::string _accessToken;
  std::string _refreshToken;
};

// None when there is no pair, or that token is empty.
std::optional<std::string> TryGetAccessToken(const std::optional<TokenPair>& pair);
std::optional<std::string> TryGetRefreshToken(const std::optional<TokenPair>& pair);
// The text with both tokens of the pair masked, fit for a log or a file: a backend may echo them.
std::string WithoutTokens(std::string text, const std::optional<TokenPair>& pair);

// One account on the backend.
struct UserInfo {
  int userId = 0;

  int UserId() const { return userId; }
  void Describe(Fields& fields);
};

// Who the player is on the backend. It is never saved: every launch logs in anew.
class IUserService {
 public:
  virtual ~IUserService() = default;

  virtual const std::optional<TokenPair>& Token() const = 0;
  virtual const std::optional<std::vector<UserInfo>>& Accounts() const = 0;
  virtual std::optional<UserInfo> DefaultAccount() const = 0;
  virtual bool IsAuthorized() const = 0;
};

class IUserUpdateService {
 public:
  virtual ~IUserUpdateService() = default;

  virtual void UpdateToken(std::optional<TokenPair> token) = 0;
  virtual void UpdateAccounts(std::optional<std::vector<UserInfo>> accounts) = 0;
};

class UserService final : public IUserService, public IUserUpdateService {
 public:
  const std::optional<TokenPair>& Token() const override { return _token; }
  const std::optional<std::vector<UserInfo>>& Accounts() const override { return _accounts; }
  std::optional<UserInfo> DefaultAccount() const override;
  bool IsAuthorized() const override { return _token && !_token->IsEmpty(); }

  void UpdateToken(std::optional<TokenPair> token) override { _token = std::move(token); }
  void UpdateAccounts(std::optional<std::vector<UserInfo>> accounts) override { _accounts = std::move(accounts); }

 private:
  std::optional<TokenPair> _token;
  std::optional<std::vector<UserInfo>> _accounts;
};

struct UserServiceInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace mornetta
