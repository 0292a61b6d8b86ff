#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset_provider.hpp"
#include "engine/tasks/frame_loop.hpp"

// The engine's asset provider, with awaitable loads. Those end on the next frame.
namespace com::vantorel::modules::assets_management::AssetProvider {

using mornetta::AssetProvider::LoadAddressableAsset;
using mornetta::AssetProvider::Release;

namespace detail {

// None for a file that does not hold a T.
template <class T>
std::optional<T> LoadIfItIs(std::string_view key) {
  try {
    return mornetta::Assets().Contains(key) ? LoadAddressableAsset<T>(key) : std::nullopt;
  } catch (const mornetta::FormatException&) {
    return std::nullopt;
  }
}

}  // namespace detail

template <class T>
mornetta::Task<T> LoadAddressableAssetAsync(std::string assetPath) {
  co_await mornetta::NextFrame();
  auto asset = LoadAddressableAsset<T>(assetPath);
  if (!asset) throw mornetta::KeyNotFoundException("The asset '" + assetPath + "' could not be loaded.");
  co_return std::move(*asset);
}

template <class T>
mornetta::Task<T> LoadAddressableAssetAsync(const mornetta::AssetReference& reference) {
  return LoadAddressableAssetAsync<T>(reference.key);
}

template <class T>
mornetta::Task<T> LoadAddressableAssetAsync(const mornetta::AssetReferenceT<T>& reference) {
  return LoadAddressableAssetAsync<T>(reference.key);
}

template <class T>
mornetta::Task<std::optional<T>> LoadResourceAsset(std::string assetPath) {
  co_await mornetta::NextFrame();
  co_return detail::LoadIfItIs<T>(mornetta::AssetProvider::detail::ResourceKey(assetPath));
}

// Blocks. Resources of other types are left out.
template <class T>
std::vector<T> LoadResourceAssets(std::string_view assetsPath) {
  std::vector<T> assets;
  for (const auto& key : mornetta::AssetProvider::detail::ResourceKeys(assetsPath)) {
    if (auto asset = detail::LoadIfItIs<T>(key)) assets.push_back(std::move(*asset));
  }
  return assets;
}

// Knows the keys as they were when it was first called.
bool IsAddressable(const std::string& guid);

}  // namespace com::vantorel::modules::assets_management::AssetProvider
