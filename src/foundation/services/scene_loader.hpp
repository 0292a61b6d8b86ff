#pragma once

#include <string>
#include <utility>

#include "engine/scene/scene.hpp"

namespace mornetta::SceneLoader {

// A scene is a template in the catalogue; the result is its root.
inline Task<Ref<Node>> LoadSceneAsync(std::string sceneName, LoadSceneMode loadSceneMode = LoadSceneMode::Single,
                                      bool activateOnLoad = true, CancellationToken cancellationToken = {}) {
  return CurrentScene().LoadAsync(std::move(sceneName), loadSceneMode, activateOnLoad, std::move(cancellationToken));
}

}  // namespace mornetta::SceneLoader
