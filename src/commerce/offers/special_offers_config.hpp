#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commerce/shop/shop_item.hpp"
#include "foundation/config/config.hpp"

namespace mornetta {

namespace SpecialOfferConstants {

inline constexpr std::string_view BeginnerPopupKey = "BeginnerPopup";
inline constexpr std::string_view ChooseOneGoldBowlPopupKey = "ChooseOneGoldBowlPopup";
inline constexpr std::string_view ChooseOneHintBucketPopupKey = "ChooseOneHintBucketPopup";
inline constexpr std::string_view ChooseOneYourFortunePopupKey = "ChooseOneYourFortunePopup";
inline constexpr std::string_view OnePlusOneBuyOneGetMorePaidPopupKey = "OnePlusOneBuyOneGetMorePaidPopup";
inline constexpr std::string_view OnePlusOneGetItAllPaidPopupKey = "OnePlusOneGetItAllPaidPopup";
inline constexpr std::string_view OnePlusOneWordySalePaidPopupKey = "OnePlusOneWordySalePaidPopup";
inline constexpr std::string_view PerfectPopupKey = "PerfectPopup";
inline constexpr std::string_view SmartCollectionPopupKey = "SmartCollectionPopup";
inline constexpr std::string_view BestDealsChampionsPopupKey = "BestDealsChampionsPopup";
inline constexpr std::string_view BestDealsFlashSalePopupKey = "BestDealsFlashSalePopup";
inline constexpr std::string_view BestDealsGoldenPackPopupKey = "BestDealsGoldenPackPopup";
inline constexpr std::string_view BestDealsNoAdsPopupKey = "BestDealsNoAdsPopup";
inline constexpr std::string_view BestDealsSecretTreasurePopupKey = "BestDealsSecretTreasurePopup";
inline constexpr std::string_view NoAdsPopupKey = "NoAdsPopup";

}  // namespace SpecialOfferConstants

enum class SpecialOfferType { StandardPack = 0, ChooseOnePack = 1, OnePlusOnePack = 2 };

// One pack of the offer queue. Its ids are base ids.
struct SpecialOfferPackConfig : Config {
  SpecialOfferType Type{};
  std::string ProductId;
  // How long it waits for its turn when the pack before it was bought up.
  int RechargeAfterPurchaseHours = 0;
  int ShowDurationHours = 0;
  int ChargesCount = 0;
  // Whether it stays in the queue once its turn is over.
  bool IsRenewable = false;
  std::string PopupKey;
  // The sprite on the main menu's offer button.
  std::string IconLocalizationKey;

  virtual bool Sells(std::string_view productId) const { return productId == ProductId; }
  void Describe(Fields& fields) override;
};

// Its `ProductId` buys all the single products at once.
struct ChooseOnePackConfig final : SpecialOfferPackConfig {
  std::vector<std::string> ProductIds;

  bool Sells(std::string_view productId) const override;
  void Describe(Fields& fields) override;
};

// Buying its product unlocks a free part.
struct OnePlusOnePackConfig final : SpecialOfferPackConfig {
  mornetta::CoinReward CoinReward;
  std::vector<BoosterReward> BoosterRewards;

  RewardList FreePart() const;
  void Describe(Fields& fields) override;
};

// In the file, a pack's "type" picks its class.
class SpecialOfferPack {
 public:
  explicit SpecialOfferPack(std::shared_ptr<SpecialOfferPackConfig> pack = {}) : _pack(std::move(pack)) {}

  const SpecialOfferPackConfig& operator*() const { return *_pack; }
  const SpecialOfferPackConfig* operator->() const { return _pack.get(); }

 private:
  std::shared_ptr<SpecialOfferPackConfig> _pack;
};

struct ProductPackInfo {
  std::string ProductId;
  std::string PopupKey;

  void Describe(Fields& fields);
};

struct SpecialOffersConfig final : Config {
  static constexpr std::string_view kFile = "special_offers";

  bool Enabled = false;
  // In queue order. Players' saved queues hold positions in this list.
  std::vector<SpecialOfferPack> NonOfferPackConfigs;
  std::vector<SpecialOfferPack> NonOfferPackConfigsAlt;
  std::vector<ProductPackInfo> BestDealsPackConfigs;
  std::vector<ProductPackInfo> NoAdsPackConfigs;

  // The first pack that sells the product, or null.
  const SpecialOfferPackConfig* FindPack(std::string_view productId) const;
  void Describe(Fields& fields) override;
};

}  // namespace mornetta
