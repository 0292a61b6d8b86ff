/*
 * Translates between the base ids that the game uses and the ids under which the player's segment
 * buys. One table ties each product's config key, base id and config field together; reading the
 * config and both directions of lookup go through it. `UpdateData` replaces the whole record and
 * then raises `Updated`, on which `IAPService` registers the ids that are new.
 */
#include "commerce/store/in_app_segmentation_config.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "commerce/store/package_names.hpp"
#include "engine/json/fields.hpp"

namespace mornetta {
namespace {

using Record = InAppSegmentationConfigData;

// `finalId` points to a member, not to a value, so the constant table works with whichever record
// it is applied to.
struct Item {
  std::string_view key;
  std::string_view baseId;
  std::string Record::* finalId;
};

// A new product needs a row here and a larger size. A size larger than the rows would leave
// entries with a null `finalId`. Order matters too: the reverse lookup takes the first match.
constexpr std::array<Item, 35> kItems{{
    {"_coins250", PackageNames::Coins250, &Record::Coins250},
    {"_coins650", PackageNames::Coins650, &Record::Coins650},
    {"_coins1500", PackageNames::Coins1500, &Record::Coins1500},
    {"_coins2500", PackageNames::Coins2500, &Record::Coins2500},
    {"_coins10000", PackageNames::Coins10000, &Record::Coins10000},
    {"_noads", PackageNames::NoAds, &Record::Noads},
    {"_starterpack", PackageNames::StarterPack, &Record::Starterpack},
    {"_superpack", PackageNames::SuperPack, &Record::Superpack},
    {"_megapack", PackageNames::MegaPack, &Record::Megapack},
    {"_ultimatepack", PackageNames::UltimatePack, &Record::Ultimatepack},
    {"_ultimatepack1", PackageNames::UltimatePack1, &Record::Ultimatepack1},
    {"_noadspack", PackageNames::NoAdsPack, &Record::Noadspack},
    {"_refillpack", PackageNames::RefillPack, &Record::Refillpack},
    {"_flashsale", PackageNames::FlashSale, &Record::Flashsale},
    {"_secrettreasure", PackageNames::SecretTreasure, &Record::Secrettreasure},
    {"_goldenpack", PackageNames::GoldenPack, &Record::Goldenpack},
    {"_championspack", PackageNames::ChampionsPack, &Record::Championspack},
    {"_beginnerpack", PackageNames::BeginnerPack, &Record::Beginnerpack},
    {"_perfectpack", PackageNames::PerfectPack, &Record::Perfectpack},
    {"_smartcollection", PackageNames::SmartCollection, &Record::Smartcollection},
    {"_yourfortune1", PackageNames::YourFortune1, &Record::Yourfortune1},
    {"_yourfortune2", PackageNames::YourFortune2, &Record::Yourfortune2},
    {"_yourfortune3", PackageNames::YourFortune3, &Record::Yourfortune3},
    {"_yourfortuneall", PackageNames::YourFortuneAll, &Record::Yourfortuneall},
    {"_goldbowl1", PackageNames::GoldBowl1, &Record::Goldbowl1},
    {"_goldbowl2", PackageNames::GoldBowl2, &Record::Goldbowl2},
    {"_goldbowl3", PackageNames::GoldBowl3, &Record::Goldbowl3},
    {"_goldbowlall", PackageNames::GoldBowlAll, &Record::Goldbowlall},
    {"_hintbucket1", PackageNames::HintBucket1, &Record::Hintbucket1},
    {"_hintbucket2", PackageNames::HintBucket2, &Record::Hintbucket2},
    {"_hintbucket3", PackageNames::HintBucket3, &Record::Hintbucket3},
    {"_hintbucketall", PackageNames::HintBucketAll, &Record::Hintbucketall},
    {"_buyonegetmore", PackageNames::BuyOneGetMore, &Record::Buyonegetmore},
    {"_getitall", PackageNames::GetItAll, &Record::Getitall},
    {"_wordysale", PackageNames::WordySale, &Record::Wordysale},
}};

}  // namespace

void InAppSegmentationConfigData::Describe(Fields& fields) {
  for (const Item& item : kItems) fields(item.key, this->*item.finalId);
}

void InAppSegmentationConfig::UpdateData(InAppSegmentationConfigData data) {
  _config = std::move(data);
  // Raised after the assignment, so that listeners already look up the new ids.
  Updated.Raise();
}

// If the record holds "coins_b" for `Coins250`, that base id gives "coins_b"; if the field is
// empty, the base id comes back.
std::string InAppSegmentationConfig::GetFinalProductId(std::string_view productId) const {
  const auto item = std::ranges::find(kItems, productId, &Item::baseId);
  if (item == kItems.end()) return std::string(productId);
  const std::string& finalId = _config.*item->finalId;
  return finalId.empty() ? std::string(productId) : finalId;
}

std::string InAppSegmentationConfig::GetBaseProductId(std::string_view storeId) const {
  // Compares with the resolved id, not the raw field, so a product with an empty field is found by
  // its base id. A base id that the segment has replaced normally matches no row and is returned
  // as it is, which is already the right answer.
  const auto item = std::ranges::find(kItems, storeId, [this](const Item& it) { return GetFinalProductId(it.baseId); });
  return std::string(item == kItems.end() ? storeId : item->baseId);
}

std::string InAppSegmentationConfig::GetAlternativeProductId(std::string_view productId) const {
  // An id that is not a base id in the table is treated as a store id. With no segment id the pair
  // is one id, and the same text is returned.
  const bool isBaseId = std::ranges::find(kItems, productId, &Item::baseId) != kItems.end();
  return isBaseId ? GetFinalProductId(productId) : GetBaseProductId(productId);
}

}  // namespace mornetta
