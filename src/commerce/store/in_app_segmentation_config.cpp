#include "commerce/store/in_app_segmentation_config.hpp"

#include <algorithm>
#include <utility>

#include "commerce/store/package_names.hpp"
#include "engine/json/fields.hpp"

namespace mornetta {
namespace {

struct Item {
  std::string_view key;
  std::string_view baseId;
};

constexpr std::array<Item, InAppSegmentationConfigData::kCount> kItems{{
    {"_coins250", PackageNames::Coins250},
    {"_coins650", PackageNames::Coins650},
    {"_coins1500", PackageNames::Coins1500},
    {"_coins2500", PackageNames::Coins2500},
    {"_coins10000", PackageNames::Coins10000},
    {"_noads", PackageNames::NoAds},
    {"_starterpack", PackageNames::StarterPack},
    {"_superpack", PackageNames::SuperPack},
    {"_megapack", PackageNames::MegaPack},
    {"_ultimatepack", PackageNames::UltimatePack},
    {"_ultimatepack1", PackageNames::UltimatePack1},
    {"_noadspack", PackageNames::NoAdsPack},
    {"_refillpack", PackageNames::RefillPack},
    {"_flashsale", PackageNames::FlashSale},
    {"_secrettreasure", PackageNames::SecretTreasure},
    {"_goldenpack", PackageNames::GoldenPack},
    {"_championspack", PackageNames::ChampionsPack},
    {"_beginnerpack", PackageNames::BeginnerPack},
    {"_perfectpack", PackageNames::PerfectPack},
    {"_smartcollection", PackageNames::SmartCollection},
    {"_yourfortune1", PackageNames::YourFortune1},
    {"_yourfortune2", PackageNames::YourFortune2},
    {"_yourfortune3", PackageNames::YourFortune3},
    {"_yourfortuneall", PackageNames::YourFortuneAll},
    {"_goldbowl1", PackageNames::GoldBowl1},
    {"_goldbowl2", PackageNames::GoldBowl2},
    {"_goldbowl3", PackageNames::GoldBowl3},
    {"_goldbowlall", PackageNames::GoldBowlAll},
    {"_hintbucket1", PackageNames::HintBucket1},
    {"_hintbucket2", PackageNames::HintBucket2},
    {"_hintbucket3", PackageNames::HintBucket3},
    {"_hintbucketall", PackageNames::HintBucketAll},
    {"_buyonegetmore", PackageNames::BuyOneGetMore},
    {"_getitall", PackageNames::GetItAll},
    {"_wordysale", PackageNames::WordySale},
}};

}  // namespace

void InAppSegmentationConfigData::Describe(Fields& fields) {
  for (std::size_t i = 0; i < kCount; ++i) fields(kItems[i].key, FinalIds[i]);
}

void InAppSegmentationConfig::UpdateData(InAppSegmentationConfigData data) {
  _config = std::move(data);
  Updated.Raise();
}

std::string InAppSegmentationConfig::GetFinalProductId(std::string_view productId) const {
  const auto item = std::ranges::find(kItems, productId, &Item::baseId);
  if (item == kItems.end()) return std::string(productId);
  const std::string& finalId = _config.FinalIds[item - kItems.begin()];
  return finalId.empty() ? std::string(productId) : finalId;
}

std::string InAppSegmentationConfig::GetBaseProductId(std::string_view storeId) const {
  const auto item = std::ranges::find(kItems, storeId, [this](const Item& it) { return GetFinalProductId(it.baseId); });
  return std::string(item == kItems.end() ? storeId : item->baseId);
}

std::string InAppSegmentationConfig::GetAlternativeProductId(std::string_view productId) const {
  const bool isBaseId = std::ranges::find(kItems, productId, &Item::baseId) != kItems.end();
  return isBaseId ? GetFinalProductId(productId) : GetBaseProductId(productId);
}

}  // namespace mornetta
