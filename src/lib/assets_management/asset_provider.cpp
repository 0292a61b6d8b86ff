#include "lib/assets_management/asset_provider.hpp"

#include <algorithm>

#include "engine/application.hpp"

namespace com::vantorel::modules::assets_management::AssetProvider {
namespace {

// Files are scanned once, so only templates can be added later.
struct AddressableKeys {
  std::vector<std::string> templates = mornetta::Templates().Keys();
};

}  // namespace

bool IsAddressable(const std::string& guid) {
  const auto& known = mornetta::Application().PerRun<AddressableKeys>();
  return std::ranges::binary_search(known.templates, guid) || mornetta::Assets().Contains(guid) ||
         mornetta::Assets().HasSprite(guid);
}

}  // namespace com::vantorel::modules::assets_management::AssetProvider
