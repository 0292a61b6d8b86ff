#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/tasks/task.hpp"
#include "services/module_loggers.hpp"

namespace mornetta {

class AuthorizedRequestBuilder;
class IAuthorizedHttpRequestService;
class IUserService;
class LocalFileStorageService;
class TokenPair;

// The checksum of the built-in document as it was last cached. It tells such a cache from a fetched one, so that it
// never hides the defaults, and the levels, of a later version.
inline constexpr std::string_view kCachedDefaultsKey = "cached_default_config";

// The text as it is cached: a string value that is one of the tokens is masked, and nothing else changes.
std::string WithoutTokenValues(std::string text, const std::optional<TokenPair>& pair);

enum class ConfigUpdateResult { Success, Error };

class IBackgroundUpdateConfigProvider {
 public:
  virtual ~IBackgroundUpdateConfigProvider() = default;
  // Whether a fetched document may still change the live one.
  virtual bool IsAvailableToUpdateConfig() const = 0;
};

// Fetches and caches a segment's configuration as text: all of `RemoteSegmentationService` that does not depend on the
// document's type.
class SegmentationClient {
 public:
  static constexpr const char* LogTag = "[RemoteSegmentationService]";
  static constexpr const char* ConfigName = "remote_config_data";

  struct Document {
    // A `FormatException` when the text does not read as the document.
    std::function<void(std::string_view)> check;
    std::function<void(std::string_view)> apply;
    std::function<std::string()> write;
  };

  SegmentationClient(const RemoteSegmentationSettings& settings, const RemoteSegmentationLogger& logger,
                     const IUserService& userService, IAuthorizedHttpRequestService& requestService,
                     const AuthorizedRequestBuilder& requestBuilder, const LocalFileStorageService& fileStorageService)
      : _settings(settings),
        _logger(logger),
        _userService(userService),
        _requestService(requestService),
        _requestBuilder(requestBuilder),
        _fileStorageService(fileStorageService) {}

  Task<> Initialize(Document document);
  Task<bool> Fetch(Document document, std::shared_ptr<const IBackgroundUpdateConfigProvider> backgroundUpdate,
                   CancellationToken token);
  void Clear();

  Event<ConfigUpdateResult> ConfigUpdated;

 private:
  bool TryApplyCache(const Document& document) const;
  bool ReadsAs(const Document& document, std::string_view text) const;
  Task<> Store(std::string text) const;

  const RemoteSegmentationSettings& _settings;
  const RemoteSegmentationLogger& _logger;
  const IUserService& _userService;
  IAuthorizedHttpRequestService& _requestService;
  const AuthorizedRequestBuilder& _requestBuilder;
  const LocalFileStorageService& _fileStorageService;
};

}  // namespace mornetta
