#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "foundation/config/config.hpp"

namespace mornetta {

// The remote section "inapp_segmentation": the id under which the player's segment sells each product.
struct InAppSegmentationConfigData {
  static constexpr std::size_t kCount = 35;

  // In the order of `PackageNames`. An empty one means the base id.
  std::array<std::string, kCount> FinalIds;

  void Describe(Fields& fields);
};

// Until it is updated, every product is sold under its base id. An id that it does not know passes through unchanged.
class InAppSegmentationConfig final : public Config {
 public:
  const InAppSegmentationConfigData& Data() const { return _config; }
  void UpdateData(InAppSegmentationConfigData data);

  std::string GetFinalProductId(std::string_view productId) const;
  // Of several products that are sold under one id, the first.
  std::string GetBaseProductId(std::string_view storeId) const;
  // The other member of a pair, in either direction.
  std::string GetAlternativeProductId(std::string_view productId) const;

  Event<> Updated;

 private:
  InAppSegmentationConfigData _config;
};

}  // namespace mornetta
