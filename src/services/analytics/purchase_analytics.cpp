/*
 * Reports the shop, offers, purchases and the removal of ads. Events about a product on offer
 * share their product parameters through WithProduct, while the completed purchases list their
 * own, with af_ names for currency, quantity and revenue. Many senders pass
 * AnalyticsType::Appsflyer as well, and a new one has to decide whether it should.
 */
#include "engine/locale/culture.hpp"
#include "services/analytics/senders.hpp"

namespace mornetta {
namespace {

// The event's own parameters, then those of the product that it is about.
ParameterMap WithProduct(ParameterMap parameters, const TryPurchaseParams& product) {
  // Written after the event's own parameters, so a key that is in both ends up with the product's
  // value.
  parameters["type"] = product.Type;
  parameters["af_content_id"] = product.ProductId;
  parameters["currency"] = product.Currency;
  parameters["price"] = product.Price;
  parameters["promo"] = product.Promo;
  parameters["content"] = product.Content;
  return parameters;
}

}  // namespace

void PurchaseAnalytics::SendNoAdsClick(const NoAdsClickParams& params) {
  SendEvent(NoAdsClickKey, {{"placement", params.Placement}});
}

// The answer is sent as the text accept or cancel, unlike the action of SendRateUsViewed, which is
// IsAccepted itself.
void PurchaseAnalytics::SendNoAdsPopupShown(const NoAdsPopupShowParams& params) {
  SendEvent(NoAdsPopupShownKey, {{"action", params.IsAccepted ? "accept" : "cancel"}, {"placement", params.Placement}});
}

void PurchaseAnalytics::SendRestorePurchase() { SendEvent(RestorePurchaseKey); }

void PurchaseAnalytics::SendRestorePurchasePopup(const RestorePurchasePopupParams& params) {
  SendEvent(RestorePurchasePopupKey, {{"status", params.Status}});
}

void PurchaseAnalytics::SendShopOpenEvent(const OpenShopParams& params) {
  SendEvent(IapStoreOpenKey, {{"placement", params.Placement}}, AnalyticsType::Appsflyer);
}

// Uses af_currency and af_revenue where WithProduct writes currency and price, so it cannot simply
// be moved over to that helper.
void PurchaseAnalytics::SendShopPurchaseEvent(const ShopPurchaseParams& params) {
  SendEvent(ShopPurchaseKey,
            {{"af_content_id", params.ProductId},
             {"type", params.Type},
             {"af_currency", params.Currency},
             {"af_quantity", params.CountPurchases},
             {"af_revenue", params.Revenue},
             {"placement", params.Placement},
             {"promo", params.Promo},
             {"content", params.Content}},
            AnalyticsType::Appsflyer);
}

void PurchaseAnalytics::SendShopClosedEvent() { SendEvent(IapStoreClosedKey); }

// Has no parameters of its own: the empty map comes back with the product's six.
void PurchaseAnalytics::SendTryPurchaseEvent(const TryPurchaseParams& params) {
  SendEvent(IapTryBuyKey, WithProduct({}, params), AnalyticsType::Appsflyer);
}

// The params go in twice: for their own reason, and as the TryPurchaseParams that WithProduct
// reads.
void PurchaseAnalytics::SendFailPurchaseEvent(const FailPurchaseParams& params) {
  SendEvent(IapBuyFailKey, WithProduct({{"reason", params.Reason}}, params), AnalyticsType::Appsflyer);
}

void PurchaseAnalytics::SendOfferShowEvent(const OfferShowParams& params) {
  SendEvent(IapOfferShowKey, WithProduct({{"placement", params.Placement}}, params), AnalyticsType::Appsflyer);
}

void PurchaseAnalytics::SendOfferClickEvent(const OfferClickParams& params) {
  SendEvent(IapOfferClickKey, WithProduct({{"action", params.Action}, {"placement", params.Placement}}, params),
            AnalyticsType::Appsflyer);
}

// Revenue is made into text here with the invariant culture, so 4.99 has a point even where the
// device's language writes a comma. Being text already, it also stays text in a destination that
// keeps numbers as numbers, whereas SendShopPurchaseEvent passes Revenue on unconverted.
void PurchaseAnalytics::SendAfPurchase(const AfPurchaseParams& params) {
  SendEvent(AFPurchaseKey, {{"af_currency", params.Currency},
                            {"af_content_id", params.InappId},
                            {"af_revenue", AnalyticsValue(Decimal{params.Revenue}).ToText(Culture::Invariant())},
                            {"af_quantity", params.Quantity}});
}

}  // namespace mornetta
