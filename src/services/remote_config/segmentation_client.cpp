/*
 * Keeps a live document, its cache file and the server's answer in step, treating all of them as
 * text. Initialize lays a usable cache over the defaults, or else caches the defaults themselves.
 * Fetch requests a newer text, checks it, applies it if that is still allowed and caches it. The
 * document is reached only through its check, apply and write functions. Both paths save through
 * Store, which masks the user's tokens first.
 */
#include "services/remote_config/segmentation_client.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/json/json.hpp"
#include "engine/locale/text.hpp"
#include "engine/storage/codecs.hpp"
#include "engine/storage/preference_store.hpp"
#include "services/backend/authorized_http_service.hpp"
#include "services/backend/user_service.hpp"
#include "services/http/http_service.hpp"
#include "services/remote_config/config_cache.hpp"

namespace mornetta {
namespace {

AuthorizedHttpRequestData<AuthorizedRequest> DescribeFetch(const RemoteSegmentationSettings& settings,
                                                           const IUserService& userService) {
  return AuthorizedHttpRequestData<AuthorizedRequest>(TryGetAccessToken(userService.Token()))
      .AddRoute(settings.ConfigRoute())
      .AddContent({})
      .AddRetryService(RequestRetryService::Of({4s, 4s}));
}

// Each string value that is one of the secrets, masked; `changed` tells whether there was one.
Json WithoutSecretValues(const Json& json, const std::vector<std::string>& secrets, bool& changed) {
  // Compares whole values: with the secret "abc", the value "abc" is masked and "abcd" is kept.
  // Member names are not compared. The flag is only ever set to true, so the caller has to start
  // it at false.
  if (json.IsText()) {
    if (std::ranges::find(secrets, json.AsText()) == secrets.end()) return json;
    changed = true;
    return Json(kCredentialMask);
  }
  if (json.IsArray()) {
    auto items = json.Items();
    for (auto& item : items) item = WithoutSecretValues(item, secrets, changed);
    return Json::Array(std::move(items));
  }
  if (!json.IsObject()) return json;
  auto members = json.Members();
  for (auto& [name, value] : members) value = WithoutSecretValues(value, secrets, changed);
  return Json::Object(std::move(members));
}

}  // namespace

std::string WithoutTokenValues(std::string text, const std::optional<TokenPair>& pair) {
  std::vector<std::string> tokens;
  for (auto token : {TryGetAccessToken(pair), TryGetRefreshToken(pair)}) {
    if (token) tokens.push_back(std::move(*token));
  }
  if (tokens.empty()) return text;
  Json json;
  try {
    json = Json::Parse(text);
  } catch (const std::exception&) {
    // With no values to tell apart, a token is masked wherever it stands.
    return WithoutTokens(std::move(text), pair);
  }
  bool changed = false;
  const Json kept = WithoutSecretValues(json, tokens, changed);
  // With nothing masked, the text goes back exactly as it came, not re-serialised. TryApplyCache
  // relies on this, since it compares the cached text by checksum.
  return changed ? kept.Compact() : text;
}

Task<> SegmentationClient::Initialize(Document document) {
  _logger.LogInformation("{0} Initialize", LogTag);
  if (_settings.UseOnlyDefaultConfig()) {
    _logger.LogInformation("{0} SyncWithStorage disabled will be use default configs", LogTag);
  } else if (TryApplyCache(document)) {
    co_return;
  } else {
    _logger.LogInformation("{0} Can't find local configs will be using default", LogTag);
  }
  // Still the defaults, because TryApplyCache applies nothing when it returns false.
  const auto defaults = document.write();
  co_await Store(defaults);
  // Written after the cache, so that a failed save does not leave a checksum for a text that was
  // never stored.
  Prefs().SetString(kCachedDefaultsKey, Md5Hex(defaults));
}

Task<bool> SegmentationClient::Fetch(Document document,
                                     std::shared_ptr<const IBackgroundUpdateConfigProvider> backgroundUpdate,
                                     CancellationToken token) {
  const auto fail = [this](ErrorType error) {
    ConfigUpdated.Raise(ConfigUpdateResult::Error);
    _logger.LogWarning("{0} Fetch un successful. Error type : {1}", LogTag, error);
    return false;
  };

  _logger.LogInformation("{0} Fetch", LogTag);
  const TextResponse response = co_await _requestService.Request(
      [this] { return _requestBuilder.Build(DescribeFetch(_settings, _userService)); }, token);
  if (response.Failed()) co_return fail(response.ErrorType);

  _logger.LogInformation("{0} Fetch success", LogTag);
  if (_settings.UseOnlyDefaultConfig()) {
    _logger.LogInformation("{0} SyncWithServer disabled will be use default configs", LogTag);
    co_return true;
  }

  _logger.LogInformation("{0} Deserialize config", LogTag);
  // An empty answer counts as success: the live document and the cache stay as they are, and the
  // event is still raised.
  if (const std::string& text = response.Response.value(); text.empty()) {
    _logger.LogInformation("{0} Empty config from server", LogTag);
  } else {
    // Checked even when it comes too late to be applied, so that rubbish never replaces a good cache.
    if (!ReadsAs(document, text)) co_return fail(ErrorType::RequestParseError);
    // Asked only now, because the answer may have changed while the request was under way. A text
    // that comes too late is still cached, and the next Initialize can apply it.
    if (backgroundUpdate->IsAvailableToUpdateConfig()) document.apply(text);
    co_await Store(text);
  }
  ConfigUpdated.Raise(ConfigUpdateResult::Success);
  co_return true;
}

// Removes only the file. The live document and the checksum of the defaults stay.
void SegmentationClient::Clear() {
  _logger.LogInformation("{0} Remove local config with name {1}", LogTag, ConfigName);
  _fileStorageService.DeleteData(ConfigName);
}

bool SegmentationClient::TryApplyCache(const Document& document) const {
  std::optional<std::string> text;
  try {
    text = _fileStorageService.TryLoad(ConfigName);
  } catch (const std::exception& failure) {
    // An unreadable cache is treated like a missing one, so Initialize goes on with the defaults
    // and writes a new file.
    _logger.LogWarning("{0} The cache cannot be read. {1}", LogTag, failure.what());
  }
  if (!text || !ReadsAs(document, *text)) return false;
  // A checksum that differs means a fetched text, which is applied. If it matches and the text
  // equals the current defaults, applying it is harmless. If it matches but the text differs,
  // these are defaults from another build, and they are refused so that Initialize replaces them.
  // This must run before apply, while write still gives the defaults.
  const bool holdsOlderDefaults = Md5Hex(*text) == Prefs().GetString(kCachedDefaultsKey) && *text != document.write();
  if (holdsOlderDefaults) return false;
  document.apply(*text);
  return true;
}

bool SegmentationClient::ReadsAs(const Document& document, std::string_view text) const {
  try {
    // Refuses valid JSON without a data object, such as {"data": null}, before the document's own
    // check runs.
    if (!Json::Parse(text).At("data").IsObject()) throw FormatException("The envelope holds no data.");
    document.check(text);
    return true;
  } catch (const std::exception& failure) {
    _logger.LogWarning("{0} The text is not a configuration. {1}", LogTag, failure.what());
    return false;
  }
}

// The log masks a token wherever it stands; the cache loses only a value that is one, and reads as the text did.
Task<> SegmentationClient::Store(std::string text) const {
  const auto& tokens = _userService.Token();
  _logger.LogInformation("{0} Save and cache config", LogTag);
  _logger.LogInformation("{0} With data {1}", LogTag, WithoutTokens(text, tokens));
  // The text is moved here, so the log line above has to come first.
  return _fileStorageService.Save(ConfigName, WithoutTokenValues(std::move(text), tokens));
}

}  // namespace mornetta
