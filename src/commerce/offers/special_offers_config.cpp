/*
 * Turns the offers file into pack objects and answers which pack sells a product. Reading a pack
 * settles its class from its type, and from then on callers work through the base class, whose
 * virtual methods hide the difference. The field names given here are the keys used for both
 * reading and writing.
 */
#include "commerce/offers/special_offers_config.hpp"

#include <algorithm>

#include "engine/json/fields.hpp"

namespace mornetta {

template <>
struct JsonMapping<SpecialOfferPack> {
  static Json Write(const SpecialOfferPack& pack, JsonStyle style) { return WriteJson(*pack, style); }

  // Reads the same JSON twice, since the class must be known before its own fields can be read.
  // With type 1, the first pass fills a plain config, which is dropped for a
  // `ChooseOnePackConfig`, and the second pass fills that one, `product_ids` included.
  static void Read(const Json& json, SpecialOfferPack& target, JsonStyle style) {
    auto pack = std::make_shared<SpecialOfferPackConfig>();
    ReadJson(json, *pack, style);
    if (pack->Type == SpecialOfferType::ChooseOnePack) {
      pack = std::make_shared<ChooseOnePackConfig>();
    } else if (pack->Type == SpecialOfferType::OnePlusOnePack) {
      pack = std::make_shared<OnePlusOnePackConfig>();
    }
    ReadJson(json, *pack, style);
    target = SpecialOfferPack(pack);
  }
};

void SpecialOfferPackConfig::Describe(Fields& fields) {
  fields("type", Type);
  fields("product_id", ProductId);
  fields("recharge_after_purchase_hours", RechargeAfterPurchaseHours);
  fields("show_duration_hours", ShowDurationHours);
  fields("charges_count", ChargesCount);
  fields("renewable", IsRenewable);
  fields("popup_key", PopupKey);
  fields("icon", IconLocalizationKey);
}

bool ChooseOnePackConfig::Sells(std::string_view productId) const {
  return productId == ProductId || std::ranges::count(ProductIds, productId) > 0;
}

void ChooseOnePackConfig::Describe(Fields& fields) {
  SpecialOfferPackConfig::Describe(fields);
  fields("product_ids", ProductIds);
}

// The coins come first, even when their count is 0, followed by one reward per booster entry. The
// rewards are copies, so the list does not depend on the config.
RewardList OnePlusOnePackConfig::FreePart() const {
  RewardList rewards{std::make_shared<mornetta::CoinReward>(CoinReward)};
  for (const auto& boosters : BoosterRewards) rewards.push_back(std::make_shared<BoosterReward>(boosters));
  return rewards;
}

void OnePlusOnePackConfig::Describe(Fields& fields) {
  SpecialOfferPackConfig::Describe(fields);
  fields("free_coins", CoinReward.Count);
  fields("free_boosters", BoosterRewards);
}

void ProductPackInfo::Describe(Fields& fields) {
  fields("product_id", ProductId);
  fields("popup_key", PopupKey);
}

// Searches only `NonOfferPackConfigs`, in queue order, so the earlier pack wins when two sell the
// same product. The result points at the pack that the list owns and must not be kept beyond it.
const SpecialOfferPackConfig* SpecialOffersConfig::FindPack(std::string_view productId) const {
  const auto found =
      std::ranges::find_if(NonOfferPackConfigs, [&](const auto& pack) { return pack->Sells(productId); });
  return found == NonOfferPackConfigs.end() ? nullptr : &**found;
}

void SpecialOffersConfig::Describe(Fields& fields) {
  fields("enabled", Enabled);
  fields("packs", NonOfferPackConfigs);
  fields("packs_alt", NonOfferPackConfigsAlt);
  fields("best_deals", BestDealsPackConfigs);
  fields("no_ads_packs", NoAdsPackConfigs);
}

}  // namespace mornetta
