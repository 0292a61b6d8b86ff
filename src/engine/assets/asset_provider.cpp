#include "engine/assets/asset_provider.hpp"

#include <fmt/format.h>

#include "engine/core/console.hpp"

namespace mornetta::AssetProvider {

std::nullopt_t detail::ReportMissing(std::string_view key) {
  Console::LogError(fmt::format("There is no asset '{}'.", key));
  return std::nullopt;
}

std::string detail::ResourceKey(std::string_view path) { return fmt::format("config/{}.json", path); }

std::vector<std::string> detail::ResourceKeys(std::string_view path) {
  return Assets().Keys(path.empty() ? "config/" : fmt::format("config/{}/", path));
}

void Release(const Sprite& sprite) {
  if (sprite) Assets().ReleaseSprite(sprite->key);
}

void Release(const AssetReference& reference) { Assets().ReleaseSprite(reference.key); }

bool IsAddressable(std::string_view key) {
  return Assets().Contains(key) || Assets().HasSprite(key) || Templates().Find(key) != nullptr;
}

}  // namespace mornetta::AssetProvider
