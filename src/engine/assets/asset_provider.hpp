#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.hpp"
#include "engine/json/fields.hpp"
#include "engine/scene/templates.hpp"

namespace mornetta {

struct AssetReference {
  std::string key;
};

template <class T>
struct AssetReferenceT : AssetReference {};

// Blocking loads. An asset is an `ObjectTemplate` by its name, a `Sprite` by its key, or a file by its place in the
// assets ("levels/Level Database EN.json"), read as a std::string or as a JSON record. An unknown key gives none.
namespace AssetProvider {

namespace detail {
std::nullopt_t ReportMissing(std::string_view key);
std::string ResourceKey(std::string_view path);
std::vector<std::string> ResourceKeys(std::string_view path);
}  // namespace detail

template <class T>
std::optional<T> LoadAddressableAsset(std::string_view key) {
  if constexpr (std::same_as<T, ObjectTemplate>) {
    if (const auto* found = Templates().Find(key)) return *found;
  } else if constexpr (std::same_as<T, Sprite>) {
    if (Assets().HasSprite(key)) return Assets().GetSprite(key);
  } else if constexpr (std::same_as<T, std::string>) {
    if (Assets().Contains(key)) return Assets().Text(key);
  } else if (Assets().Contains(key)) {
    T record{};
    Assets().LoadJson(key, record);
    return record;
  }
  return detail::ReportMissing(key);
}

template <class T>
std::optional<T> LoadAddressableAsset(const AssetReference& reference) {
  return LoadAddressableAsset<T>(reference.key);
}

template <class T>
std::optional<T> LoadAddressableAsset(const AssetReferenceT<T>& reference) {
  return LoadAddressableAsset<T>(reference.key);
}

// The built-in resources are the JSON files of the configuration folder: "BuildInfo" is "config/BuildInfo.json".
template <class T>
std::optional<T> LoadResourceAsset(std::string_view path) {
  const auto key = detail::ResourceKey(path);
  return Assets().Contains(key) ? LoadAddressableAsset<T>(key) : std::nullopt;
}

template <class T>
std::vector<T> LoadResourceAssets(std::string_view path) {
  std::vector<T> assets;
  for (const auto& key : detail::ResourceKeys(path)) assets.push_back(LoadAddressableAsset<T>(key).value());
  return assets;
}

// Sprites are the only assets that the store keeps; the others belong to whoever loaded them.
void Release(const Sprite& sprite);
void Release(const AssetReference& reference);

bool IsAddressable(std::string_view key);

}  // namespace AssetProvider

}  // namespace mornetta
