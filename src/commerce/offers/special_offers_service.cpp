/*
 * Pushes offer dialogs at the start of a run and during play, and settles what purchases earn. A
 * push first gets the shop's prices filled in; for packs, the queue then picks one, whose popup
 * key leads to a dialog that is awaited until it closes. Flags kept for the run stop the pushes
 * from repeating, while the menu's button passes by them. Purchases arrive separately through an
 * event and are counted on the same queue.
 */
#include "commerce/offers/special_offers_service.hpp"

#include <algorithm>
#include <optional>
#include <span>

#include "commerce/offers/offer_dialogs.hpp"
#include "commerce/shop/shop_config.hpp"
#include "commerce/shop/shop_service.hpp"
#include "commerce/store/iap_service.hpp"
#include "commerce/store/in_app_segmentation_config.hpp"
#include "commerce/store/restore_controller.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/services/app_services.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/log_manager.hpp"
#include "gameplay/ports/analytics.hpp"
#include "services/ads/ads_removed.hpp"

namespace mornetta {

class ShopScreen;

namespace {

using namespace AnalyticsLiteral;
using namespace SpecialOfferConstants;

// Every failed attempt is followed by the delay, the last one too: giving up takes 3 × 1 s, on top
// of any wait for the store to come up.
constexpr int kPriceAttempts = 3;
constexpr Seconds kPriceRetryDelay = 1s;

// Gives every dialog class a function of one signature, so that the tables below can hold plain
// function pointers.
template <class Dialog>
Task<> ShowUntilClosed(IUiService& uiService, SpecialOfferDialogPayload payload) {
  return uiService.ShowScreen<Dialog>(payload).WaitUntilClosed();
}

struct Popup {
  std::string_view key;
  Task<> (*show)(IUiService&, SpecialOfferDialogPayload);
};

// In each table, the first stands in for a key that is not there.
constexpr Popup kPackPopups[] = {
    {BeginnerPopupKey, ShowUntilClosed<BeginnerPackDialog>},
    {ChooseOneGoldBowlPopupKey, ShowUntilClosed<ChooseOneGoldBowlPackDialog>},
    {ChooseOneHintBucketPopupKey, ShowUntilClosed<ChooseOneHintBucketPackDialog>},
    {ChooseOneYourFortunePopupKey, ShowUntilClosed<ChooseOneYourFortunePackDialog>},
    {OnePlusOneBuyOneGetMorePaidPopupKey, ShowUntilClosed<OnePlusOneBuyOneGetMorePaidPackDialog>},
    {OnePlusOneGetItAllPaidPopupKey, ShowUntilClosed<OnePlusOneGetItAllPaidPackDialog>},
    {OnePlusOneWordySalePaidPopupKey, ShowUntilClosed<OnePlusOneWordySalePaidPackDialog>},
    {PerfectPopupKey, ShowUntilClosed<PerfectPackDialog>},
    {SmartCollectionPopupKey, ShowUntilClosed<SmartCollectionPackDialog>},
};
constexpr Popup kBestDealPopups[] = {
    {BestDealsChampionsPopupKey, ShowUntilClosed<BestDealsChampionsPackDialog>},
    {BestDealsFlashSalePopupKey, ShowUntilClosed<BestDealsFlashSalePackDialog>},
    {BestDealsGoldenPackPopupKey, ShowUntilClosed<BestDealsGoldenPackDialog>},
    {BestDealsNoAdsPopupKey, ShowUntilClosed<BestDealsNoAdsPackDialog>},
    {BestDealsSecretTreasurePopupKey, ShowUntilClosed<BestDealsSecretTreasurePackDialog>},
};

// An unknown or empty key opens the table's first dialog: a pack with a mistyped key shows the
// beginner dialog. The table must not be empty, as `front` needs an element.
const Popup& FindPopup(std::span<const Popup> popups, std::string_view key) {
  const auto found = std::ranges::find(popups, key, &Popup::key);
  return found == popups.end() ? popups.front() : *found;
}

}  // namespace

// The handler subscribed here uses the config, the UI service and the queue, so these have to be
// constructed before `_purchases`. That order comes from the class's declarations, not from this
// list.
SpecialOffersService::SpecialOffersService(
    UserData& userData, const ShopConfig& shopConfig, const SpecialOffersConfig& config, IIAPService& iapService,
    IUiService& uiService, IGamePlayAnalytics& gamePlayAnalytics, ShopService& shopService,
    const IDateTimeProvider& dateTimeProvider, const RewardProcessors& rewardProcessors,
    RestoreController& restoreController, const NetworkConnectionService& networkConnectionService,
    InputHandler& inputHandler, const InAppSegmentationConfig& segmentationConfig)
    : _userData(userData),
      _shopConfig(shopConfig),
      _config(config),
      _iapService(iapService),
      _uiService(uiService),
      _gamePlayAnalytics(gamePlayAnalytics),
      _shopService(shopService),
      _rewardProcessors(rewardProcessors),
      _restoreController(restoreController),
      _networkConnectionService(networkConnectionService),
      _inputHandler(inputHandler),
      _segmentationConfig(segmentationConfig),
      _logger(LogManager::GetLogger<ISpecialOffersService>()),
      _queue(config, userData, dateTimeProvider),
      // From the very start: an interrupted purchase may be granted before `Initialize`.
      _purchases(iapService.OnPurchaseGrantedEvent.Subscribe(this, &SpecialOffersService::HandleProcessPurchase)) {}

// Returns false at once when the flow is over, still running or offline. Being offline sets no
// flag, so a later call can still start the flow.
Task<bool> SpecialOffersService::TryShowSpecialOffers() {
  if (_isStartSpecialOfferFlowCompleted || !_startFlow.IsCompleted() ||
      !_networkConnectionService.IsInternetReachable()) {
    return TaskFromResult(false);
  }
  return _startFlow = RunStartFlow();
}

// The steps run one after another, each dialog closing before the next opens. The completed flag
// is set last because `TryShowBestDealsOffers` shows nothing once it is set.
Task<bool> SpecialOffersService::RunStartFlow() {
  if (!co_await TryInitializeShopPrices()) co_return false;
  co_await TryShowNonShopOffer(false, SpecialOfferPlacement::main_screen);
  co_await TryShowBestDealsOffers();
  _isStartSpecialOfferFlowCompleted = true;
  co_return true;
}

Task<bool> SpecialOffersService::TryShowBeginnerOffer() {
  if (!_networkConnectionService.IsInternetReachable() || !co_await TryInitializeShopPrices()) co_return false;
  // Prices may have taken seconds to arrive, so the queue is asked only after them. Any other pack
  // in front, or none, ends the attempt without touching the queue's window.
  if (const auto* pack = _queue.Current(); !pack || pack->PopupKey != BeginnerPopupKey) co_return false;
  _queue.StartWindow();
  co_return co_await TryShowNonShopOffer(false, SpecialOfferPlacement::in_game);
}

// This dialog does not come from the queue and takes no turn there. The shown flag is set only
// after the dialog closes, so an attempt that fails on the prices can be repeated later.
Task<bool> SpecialOffersService::TryShowInGameSpecialOffer() {
  if (!_networkConnectionService.IsInternetReachable() || !_config.Enabled || _isInGameSpecialOfferShown ||
      AreAdsRemoved()) {
    co_return false;
  }
  if (!co_await TryInitializeShopPrices()) co_return false;
  co_await ShowUntilClosed<NoAdsPackDialog>(_uiService, {SpecialOfferPlacement::in_game, PurchasePlacementType::popup});
  _isInGameSpecialOfferShown = true;
  co_return true;
}

const SpecialOfferPackConfig* SpecialOffersService::GetActiveNonShopSpecialOfferPackConfig() const {
  return _config.Enabled ? _queue.Active() : nullptr;
}

// After a start with no connection, this is the first to need the prices.
Task<> SpecialOffersService::ShowActivePack() {
  // The offer is checked before the prices, so that a press with nothing on offer does not wake
  // the store. Passing true skips the once-a-run check, so the button can open the pack again and
  // again.
  if (!GetActiveNonShopSpecialOfferPackConfig() || !co_await TryInitializeShopPrices()) co_return;
  co_await TryShowNonShopOffer(true, SpecialOfferPlacement::main_screen);
}

// Has to succeed before an offer dialog is shown. It may take several seconds, so callers should
// read state that can change only after it returns.
Task<bool> SpecialOffersService::TryInitializeShopPrices() {
  // With nothing to wait for, input is left as it is: someone else may have it off.
  std::optional<InputHandler::InputSuspendedImpl> suspended;
  // Only the first wait suspends the input. The optional lives until the coroutine ends, which
  // keeps input off across all the retries instead of letting it flicker on between them.
  const auto wait = [&](Seconds time) {
    if (!suspended) suspended.emplace(_inputHandler.InputSuspended());
    return Delay(time);
  };

  // The wait is a fixed time, and whether the store came up is not asked again: the attempts to
  // fill the prices below decide that.
  if (!_iapService.IsInitialized()) {
    _iapService.ReInitialize();
    co_await wait(IIAPService::InitIAPDelaySeconds);
  }
  for (int attempt = 0; attempt < kPriceAttempts; ++attempt) {
    if (TryFillPrices()) {
      // Not before, or what the store delivers as it comes up would find nobody to grant it.
      _restoreController.StopIfRunning();
      co_return true;
    }
    // Set at the first failure already, so whoever asks whether the start flow is completed is not
    // held up by the remaining retries.
    _isStartSpecialOfferFlowCompleted = true;
    co_await wait(kPriceRetryDelay);
  }
  co_return false;
}

// Turns a failure to fill the prices into a false result that the caller can retry on. The failure
// is logged each time, up to three times per call.
bool SpecialOffersService::TryFillPrices() {
  try {
    _shopService.InitializeShopPrices(_shopConfig.ShopItems());
    return true;
  } catch (const Exception& failure) {
    _logger.LogError(failure, "SpecialOffersService: Shop prices initialization failed");
    return false;
  }
}

// Shows the queue's pack, if it has one whose turn it is. The free part is settled before
// `TakeTurn`, because afterwards the current pack may be a different one. With no current pack,
// `TryGrantFreePart` gets null and grants nothing.
Task<bool> SpecialOffersService::TryShowNonShopOffer(bool fromOfferButton, SpecialOfferPlacement placement) {
  if (!_config.Enabled || (!fromOfferButton && _isStartSpecialOfferShown)) co_return false;
  // A free part that was paid for does not expire with its pack.
  if (!_queue.Active()) TryGrantFreePart(_queue.Current());
  const auto* pack = _queue.TakeTurn();
  if (!pack) co_return false;
  const auto placementType = fromOfferButton ? PurchasePlacementType::icon : PurchasePlacementType::popup;
  co_await FindPopup(kPackPopups, pack->PopupKey).show(_uiService, {placement, placementType});
  // Also set when the button opened the dialog, so a pack seen that way is not pushed again in
  // this run.
  _isStartSpecialOfferShown = true;
  co_return true;
}

// The list is fixed before the first dialog opens: with three active deals, three dialogs follow,
// even if a purchase in the first changes what is active. The result is true if at least one was
// shown.
Task<bool> SpecialOffersService::TryShowBestDealsOffers() {
  if (!_config.Enabled || _isStartSpecialOfferFlowCompleted) co_return false;
  // Every one that the catalogue's conditions let through, each once the one before has closed.
  const auto deals = GetActiveBestDealsProducts();
  for (const auto& deal : deals) {
    co_await FindPopup(kBestDealPopups, deal.PopupKey)
        .show(_uiService, {SpecialOfferPlacement::main_screen, PurchasePlacementType::popup});
  }
  co_return !deals.empty();
}

// Filters a copy, so the config keeps its full list and a deal dropped now can return on a later
// call.
std::vector<ProductPackInfo> SpecialOffersService::GetActiveBestDealsProducts() const {
  auto deals = _config.BestDealsPackConfigs;
  // The segment may sell a deal under an id that the catalogue does not hold: then it cannot be bought, and is not
  // shown.
  std::erase_if(deals, [this](const auto& deal) {
    return !IsProductActive(deal.ProductId) ||
           !IsProductActive(_segmentationConfig.GetAlternativeProductId(deal.ProductId));
  });
  return deals;
}

bool SpecialOffersService::IsProductActive(std::string_view productId) const {
  const auto item = _shopConfig.FindItem(productId);
  return item && _shopService.IsItemActive(*item);
}

// Purchases made while the shop screen is open, or of products that no queue pack sells, do not
// count here. The queue is loaded first because the event can come before `Initialize` has done
// so.
void SpecialOffersService::HandleProcessPurchase(const PurchaseEvent& event) {
  if (_uiService.IsScreenShown<ShopScreen>() || !_config.FindPack(event.ProductId)) return;
  _queue.Load();
  _queue.CountPurchase(event.ProductId);
}

// The free part, its mark and the pack's charge are saved whole, or the part stays to be collected.
void SpecialOffersService::GetFreeChooseOnePackReward(std::string_view productId) {
  UnitOfWork unit;
  // The queue moves on only if a part was really granted. A second call for the same purchase
  // finds the mark cleared, grants nothing and uses up no charge.
  if (TryGrantFreePart(GetSpecialOfferByProductId(productId))) _queue.PrepareNextConfigPack();
  unit.Commit();
}

// Grants only for a one-plus-one pack whose paid part is marked as bought; null and other pack
// types give false. The mark is a single one, not one per pack. It is cleared after the grant, so
// an exception while granting leaves the mark in place.
bool SpecialOffersService::TryGrantFreePart(const SpecialOfferPackConfig* pack) {
  const auto* onePlusOne = dynamic_cast<const OnePlusOnePackConfig*>(pack);
  if (!onePlusOne || !_userData.IsOnePlusOnePackBought()) return false;
  const RewardList rewards = onePlusOne->FreePart();
  _rewardProcessors.Grant(rewards);
  _gamePlayAnalytics.SendRewardCollectedEvent(
      {true, PurchaseRewardPlacement::store_free, ShopService::GetRewardContent(rewards), PurchaseCollectType::store});
  // With a charge left, the next free part has to be paid for again.
  _userData.SetOnePlusOnePackBought(false);
  return true;
}

}  // namespace mornetta
