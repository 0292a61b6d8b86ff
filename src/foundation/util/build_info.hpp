/*
 * Holds a build number, zero by default, and loads it from a resource with a fixed name. The
 * result is optional, so a caller has to handle its absence.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/asset_provider.hpp"

namespace mornetta {

class BuildInfo {
 public:
  int BuildNumber() const { return _buildNumber; }
  void Describe(Fields& fields) { fields("buildNumber", _buildNumber); }

 private:
  int _buildNumber = 0;
};

namespace BuildInfoProvider {

inline constexpr std::string_view BuildInfoFileName = "BuildInfo";

inline std::optional<BuildInfo> LoadBuildInfo() {
  return AssetProvider::LoadResourceAsset<BuildInfo>(BuildInfoFileName);
}

}  // namespace BuildInfoProvider

}  // namespace mornetta
