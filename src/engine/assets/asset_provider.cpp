/*
 * Turns resource paths into store keys, reports missing assets, releases sprites and answers
 * whether a key exists. The loading templates in the header rely on the `detail` functions here.
 */
#include "engine/assets/asset_provider.hpp"

#include <set>

#include <fmt/format.h>

#include "engine/application.hpp"
#include "engine/core/console.hpp"

namespace mornetta::AssetProvider {
namespace {

// The keys as they were when first asked for. Each store's are listed on the console.
struct AddressableKeys {
  AddressableKeys() {
    for (const auto& store : {Assets().Keys(), Templates().Keys()}) {
      Console::Log("Test");
      for (const auto& key : store) Console::LogWarning(key);
      keys.insert(store.begin(), store.end());
    }
  }

  std::set<std::string, std::less<>> keys;
};

}  // namespace

// Returning `nullopt` lets a loader log and give up in one return statement, whatever type its
// optional holds.
std::nullopt_t detail::ReportMissing(std::string_view key) {
  Console::LogError(fmt::format("There is no asset '{}'.", key));
  return std::nullopt;
}

std::string detail::ResourceKey(std::string_view path) { return fmt::format("config/{}.json", path); }

std::vector<std::string> detail::ResourceKeys(std::string_view path) {
  // The closing slash keeps the match to one folder: "ads" gives "config/ads/", which does not
  // match "config/ads_old.json".
  return Assets().Keys(path.empty() ? "config/" : fmt::format("config/{}/", path));
}

void Release(const Sprite& sprite) {
  if (sprite) Assets().ReleaseSprite(sprite->key);
}

void Release(const AssetReference& reference) { Assets().ReleaseSprite(reference.key); }

bool IsAddressable(std::string_view key) {
  // The listing holds a picture as "art/ui/card.svg", so the sprite key "ui/card" needs the second
  // test.
  return Application().PerRun<AddressableKeys>().keys.contains(key) || Assets().HasSprite(key);
}

}  // namespace mornetta::AssetProvider
