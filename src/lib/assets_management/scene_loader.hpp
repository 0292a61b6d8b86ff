#pragma once

#include <string>
#include <utility>

#include "engine/scene/scene.hpp"

namespace com::vantorel::modules::assets_management::SceneLoader {

// A scene is a template in the catalogue; the result is its root.
inline mornetta::Task<mornetta::Ref<mornetta::Node>> LoadScene(
    std::string sceneName, mornetta::LoadSceneMode loadSceneMode = mornetta::LoadSceneMode::Single,
    bool activateOnLoad = true) {
  return mornetta::CurrentScene().LoadAsync(std::move(sceneName), loadSceneMode, activateOnLoad, {});
}

}  // namespace com::vantorel::modules::assets_management::SceneLoader
