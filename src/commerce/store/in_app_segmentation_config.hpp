#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "foundation/config/config.hpp"

namespace mornetta {

// The remote section "inapp_segmentation": the id under which the player's segment sells each product.
// An empty one means the base id.
struct InAppSegmentationConfigData {
  std::string Coins250, Coins650, Coins1500, Coins2500, Coins10000;
  std::string Noads, Starterpack, Superpack, Megapack, Ultimatepack, Ultimatepack1, Noadspack, Refillpack;
  std::string Flashsale, Secrettreasure, Goldenpack, Championspack;
  std::string Beginnerpack, Perfectpack, Smartcollection;
  std::string Yourfortune1, Yourfortune2, Yourfortune3, Yourfortuneall;
  std::string Goldbowl1, Goldbowl2, Goldbowl3, Goldbowlall;
  std::string Hintbucket1, Hintbucket2, Hintbucket3, Hintbucketall;
  std::string Buyonegetmore, Getitall, Wordysale;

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
