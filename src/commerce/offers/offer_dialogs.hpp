#pragma once

#include <array>
#include <string>
#include <vector>

#include "commerce/shop/shop_item.hpp"
#include "engine/locale/date_time.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/ui/ui_screen.hpp"
#include "gameplay/ports/analytics_params.hpp"

namespace mornetta {

class Button;
class IDateTimeProvider;
class IIAPService;
class InAppSegmentationConfig;
class IPurchaseAnalytics;
class PurchaseItemView;
class RewardListView;
class ShopConfig;
class ShopItemView;
class ShopService;
class SpecialOffersService;
class Text;
class UserData;
struct OfferTemplates;
struct ShopPriceData;
struct SpecialOfferPackConfig;

struct SpecialOfferDialogPayload {
  AnalyticsLiteral::SpecialOfferPlacement Placement{};
  AnalyticsLiteral::PurchasePlacementType PlacementType{};
};

// Sells one product in a popup. All its ids are base ids; the analytics get the final ones.
class BaseSpecialOfferPackDialog : public UiDialog, public IUiScreenPayloaded<SpecialOfferDialogPayload> {
 public:
  BaseSpecialOfferPackDialog() { Injects<BaseSpecialOfferPackDialog>(); }

  void SetDependencies(IPurchaseAnalytics& analytics, UserData& userData, const ShopConfig& shopConfig,
                       ShopService& shopService, SpecialOffersService& specialOffersService, IIAPService& iapService,
                       const IDateTimeProvider& dateTimeProvider, const InAppSegmentationConfig& segmentationConfig);

  void Close();
  void BuyFullOffer() { BuyProduct(_productId).Forget(); }

 protected:
  void Start() override;
  virtual void Initialize();
  virtual std::string CurrentProductId() const { return _productId; }
  virtual std::string GetPriceContent(bool isFree) const;
  virtual std::string GetRewardContent() const;
  virtual Task<> BuyProduct(std::string productId);

  Task<bool> TryBuyProduct(std::string productId);
  void SendClick(AnalyticsLiteral::SpecialOfferAction action, std::string content, bool isFree = false) const;
  ShopPriceData PriceRecord(const std::string& productId, bool isFree = false) const;
  std::string RewardContentOf(const std::string& productId) const;

  std::string _productId;
  ShopItemData _shopItemData;
  // Null for a product of no pack.
  const SpecialOfferPackConfig* _config = nullptr;

  Injected<IPurchaseAnalytics> _analytics;
  Injected<UserData> _userData;
  Injected<const ShopConfig> _shopConfig;
  Injected<ShopService> _shopService;
  Injected<SpecialOffersService> _specialOffersService;
  Injected<const InAppSegmentationConfig> _segmentationConfig;

 private:
  friend OfferTemplates;

  void Update() override;
  // Never more than the window of the pack or of the product's timer.
  TimeSpan TimeLeft() const;
  OfferShowParams EventParams(std::string content, bool isFree) const;

  // Any of these may be absent.
  Ref<PurchaseItemView> _priceView;
  Ref<RewardListView> _rewardsView;
  Ref<Text> _availableCountText;
  Ref<Text> _timeLeftText;

  bool _isTimerAvailable = false;
  Injected<IIAPService> _iapService;
  Injected<const IDateTimeProvider> _dateTimeProvider;
};

// Three single products, and its own, which buys them all.
class BaseChooseOnePackDialog : public BaseSpecialOfferPackDialog {
 public:
  void BuyProduct1() { BuyProduct(_products[0].id).Forget(); }
  void BuyProduct2() { BuyProduct(_products[1].id).Forget(); }
  void BuyProduct3() { BuyProduct(_products[2].id).Forget(); }

 private:
  friend OfferTemplates;

  struct SingleProduct {
    std::string id;
    Ref<Button> button;
    Ref<PurchaseItemView> priceView;
    Ref<RewardListView> rewardsView;
  };

  void Initialize() override;
  std::string GetPriceContent(bool isFree) const override;
  Task<> BuyProduct(std::string productId) override;

  std::array<SingleProduct, 3> _products;
  Ref<Button> _productAllButton;
};

// A paid product that unlocks a free part.
class BaseOnePlusOnePackDialog : public BaseSpecialOfferPackDialog {
 public:
  void BuyFreeProduct();

 private:
  friend OfferTemplates;

  void Initialize() override;
  std::string GetRewardContent() const override;
  Task<> BuyProduct(std::string productId) override;
  void ShowProgress();
  std::string FreePartContent() const;

  Ref<Node> _productButton;
  Ref<Node> _paidMark;
  Ref<Button> _freeProductButton;
  Ref<Node> _freeProductLockIcon;
  Ref<RewardListView> _freeRewardsView;
};

// Shows the first of its banners whose product is on sale.
class NoAdsPackDialog final : public BaseSpecialOfferPackDialog {
 private:
  friend OfferTemplates;

  void Start() override;
  std::string CurrentProductId() const override;
  void ShowBanner(ShopItemView& banner, const ShopItemData& item);

  // The best deal, the bundle, its clone, and the dialog's own product.
  std::vector<Ref<ShopItemView>> _banners;
  // The dialog's own product, beside a banner that sells more.
  Ref<Node> _plainOffer;
  Ref<ShopItemView> _currentShopItem;
};

// One class for each popup key, so that each has its own template.
class BeginnerPackDialog final : public BaseSpecialOfferPackDialog {};
class PerfectPackDialog final : public BaseSpecialOfferPackDialog {};
class SmartCollectionPackDialog final : public BaseSpecialOfferPackDialog {};
class ChooseOneGoldBowlPackDialog final : public BaseChooseOnePackDialog {};
class ChooseOneHintBucketPackDialog final : public BaseChooseOnePackDialog {};
class ChooseOneYourFortunePackDialog final : public BaseChooseOnePackDialog {};
class OnePlusOneBuyOneGetMorePaidPackDialog final : public BaseOnePlusOnePackDialog {};
class OnePlusOneGetItAllPaidPackDialog final : public BaseOnePlusOnePackDialog {};
class OnePlusOneWordySalePaidPackDialog final : public BaseOnePlusOnePackDialog {};
class BestDealsChampionsPackDialog final : public BaseSpecialOfferPackDialog {};
class BestDealsFlashSalePackDialog final : public BaseSpecialOfferPackDialog {};
class BestDealsGoldenPackDialog final : public BaseSpecialOfferPackDialog {};
class BestDealsNoAdsPackDialog final : public BaseSpecialOfferPackDialog {};
class BestDealsSecretTreasurePackDialog final : public BaseSpecialOfferPackDialog {};

std::vector<ObjectTemplate> OfferDialogTemplates();

}  // namespace mornetta
