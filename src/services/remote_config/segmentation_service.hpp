#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "services/remote_config/segmentation_client.hpp"

namespace mornetta {

// Has the last word on every document that becomes the live one.
template <class TConfig>
class ConfigAdapter {
 public:
  virtual ~ConfigAdapter() = default;
  virtual void AdaptConfig(TConfig& config) = 0;
};

template <class TConfig>
class IRemoteSegmentationInitialization {
 public:
  using Adapter = std::shared_ptr<ConfigAdapter<TConfig>>;

  virtual ~IRemoteSegmentationInitialization() = default;

  virtual Event<ConfigUpdateResult>& ConfigUpdated() = 0;
  // Makes the defaults live, with the cache laid over them. With no readable cache, or one that holds
  // only another version's defaults, the defaults are cached.
  virtual Task<> Initialize(TConfig data, Adapter configAdapter) = 0;
  // Caches the segment's document, and lays it over the live one while that is allowed. False, with nothing changed,
  // when the request fails or the answer does not read as the document. A cache that cannot be written is an
  // `IoException`.
  virtual Task<bool> Fetch(Adapter configAdapter,
                           std::shared_ptr<const IBackgroundUpdateConfigProvider> backgroundUpdate,
                           CancellationToken token) = 0;
  // Deletes the cache.
  virtual void Clear() = 0;
};

template <class TConfig>
class IRemoteSegmentationConfigsService {
 public:
  virtual ~IRemoteSegmentationConfigsService() = default;
  // The live document; none before `Initialize`.
  virtual const std::optional<TConfig>& GetConfig() const = 0;
};

// Keeps the live configuration of the player's segment. `TConfig` is a `RemoteData`.
template <class TConfig>
class RemoteSegmentationService final : public IRemoteSegmentationInitialization<TConfig>,
                                        public IRemoteSegmentationConfigsService<TConfig> {
 public:
  using Adapter = IRemoteSegmentationInitialization<TConfig>::Adapter;

  explicit RemoteSegmentationService(SegmentationClient& client) : _client(client) {}

  Event<ConfigUpdateResult>& ConfigUpdated() override { return _client.ConfigUpdated; }

  Task<> Initialize(TConfig data, Adapter configAdapter) override {
    configAdapter->AdaptConfig(data);
    _config = std::move(data);
    return _client.Initialize(LiveDocument(configAdapter));
  }

  Task<bool> Fetch(Adapter configAdapter, std::shared_ptr<const IBackgroundUpdateConfigProvider> backgroundUpdate,
                   CancellationToken token) override {
    if (!_config) throw InvalidOperationException("The configuration must be initialised before it is fetched.");
    return _client.Fetch(LiveDocument(configAdapter), std::move(backgroundUpdate), std::move(token));
  }

  void Clear() override { _client.Clear(); }
  const std::optional<TConfig>& GetConfig() const override { return _config; }

 private:
  SegmentationClient::Document LiveDocument(const Adapter& adapter) {
    return {.check = [](std::string_view text) { FromFieldJson<TConfig>(text); },
            .apply =
                [this, adapter](std::string_view text) {
                  OverlayJson(text, *_config);
                  adapter->AdaptConfig(*_config);
                },
            .write = [this] { return ToFieldJson(*_config); }};
  }

  SegmentationClient& _client;
  std::optional<TConfig> _config;
};

// The base of a record that picks its own data out of the live document.
template <class TConfig, class TData>
class SegmentedConfig {
 public:
  virtual ~SegmentedConfig() = default;
  virtual TData GetConfigInstance() const = 0;

 protected:
  explicit SegmentedConfig(const IRemoteSegmentationConfigsService<TConfig>& configsService)
      : ConfigsService(configsService) {}

  const IRemoteSegmentationConfigsService<TConfig>& ConfigsService;
};

}  // namespace mornetta
