/*
 * Binds the remote configuration services into the container. The settings have an installer of
 * their own, and both are needed, because SegmentationClient takes the settings in its
 * constructor.
 */
#pragma once

#include <memory>

#include "engine/container/container.hpp"
#include "services/remote_config/config_cache.hpp"
#include "services/remote_config/segmentation_service.hpp"

namespace mornetta {

struct RemoteSegmentationSettingsInstaller {
  static void InstallBindings(Container& container, const RemoteSegmentationSettings& settings = {}) {
    container.BindInstance(std::make_shared<RemoteSegmentationSettings>(settings));
  }
};

template <class TConfig>
struct RemoteSegmentationServiceInstaller {
  static void InstallBindings(Container& container) {
    container.Bind<RemoteSegmentationLogger>();
    container.Bind<LocalFileStorageService>();
    container.Bind<SegmentationClient>();
    // Both interfaces must lead to the same object, since GetConfig returns what Initialize stored
    // in it.
    container.Bind<RemoteSegmentationService<TConfig>>()
        .template As<IRemoteSegmentationInitialization<TConfig>, IRemoteSegmentationConfigsService<TConfig>>();
  }
};

}  // namespace mornetta
