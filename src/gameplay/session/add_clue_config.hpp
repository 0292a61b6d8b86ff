#pragma once

#include <string_view>

#include "foundation/config/config.hpp"

namespace mornetta {

struct AddClueRemoteConfigData {
  bool IsEnabled = false;
  int MinLevel = 0;
  int DefaultClueCount = 0;
  int AddCluePrice = 0;
  int CuttedClueCount = 0;

  void Describe(Fields& fields);
};

// From a certain level on fewer clues are offered at a time, and more can be bought.
class AddClueConfig final : public SectionConfig<AddClueRemoteConfigData> {
 public:
  static constexpr std::string_view kFile = "add_clue";
  std::string_view RemoteKey() const override { return "add_clue_settings"; }

  bool IsEnabled() const { return Data().IsEnabled; }
  // Main levels and daily challenges count together.
  int MinLevel() const { return Data().MinLevel; }
  int DefaultClueCount() const { return Data().DefaultClueCount; }
  int CuttedClueCount() const { return Data().CuttedClueCount; }
  // In coins.
  int AddCluePrice() const { return Data().AddCluePrice; }
};

}  // namespace mornetta
