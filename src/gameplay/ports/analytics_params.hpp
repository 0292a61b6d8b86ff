/*
 * Groups the values of each analytics event into a plain struct that the analytics interfaces take
 * by constant reference. Enums, numbers and flags start at zero and texts start empty, so a field
 * that a caller leaves out holds a definite value. For an enum that is its first enumerator, so
 * reordering the values in `analytics_literal.hpp` can change these defaults.
 */
#pragma once

#include <optional>
#include <string>

#include "foundation/util/game_enums.hpp"
#include "gameplay/levels/level_finished_result.hpp"
#include "gameplay/ports/analytics_literal.hpp"

namespace mornetta {

struct StartLevelParams {
  AnalyticsLiteral::StartLevelPlacement Placement{};
  std::string LevelId;
  // The type is written with its namespace because the member has the same name and would
  // otherwise hide it.
  mornetta::LevelType LevelType{};
  std::string BalanceVersion;
  // Empty means that there is no index, which 0 could not say, as 0 is an index itself.
  std::optional<int> EventLevelIndex;
};

struct ContinueLevelParams {
  mornetta::LevelType LevelType{};
  std::string LevelId;
};

struct FinishLevelParams {
  LevelFinishedResult Result;
  // Starts as `win`, the first value, so any other outcome must be set explicitly.
  AnalyticsLiteral::FinishLevelResult FinishLevelResult{};
  AnalyticsLiteral::StartLevelPlacement Placement{};
  std::string BalanceVersion;
};

struct BoosterUsedParams {
  mornetta::BoosterName BoosterName{};
  mornetta::LevelType LevelType{};
  std::string LevelId;
  std::optional<int> EventLevelIndex;
};

struct SecondChanceParams {
  AnalyticsLiteral::SecondChancePopupAction Action{};
  mornetta::LevelType LevelType{};
  std::string LevelId;
  std::optional<int> EventLevelIndex;
};

struct TutorialStepParams {
  AnalyticsLiteral::TutorialPlacement Placement{};
  int StepOrder = 0;
  int TimeSpent = 0;  // seconds
};

struct NoEnergyPopupShowParams {
  AnalyticsLiteral::NoEnergyPopupPlacement Placement{};
  AnalyticsLiteral::NoEnergyPopupTrigger Trigger{};
  std::string PopupName;
  bool AutoOpen = false;
  std::string Feature;
};

struct NoEnergyPopupActionParams {
  AnalyticsLiteral::NoEnergyPopupPlacement Placement{};
  AnalyticsLiteral::NoEnergyPopupTrigger Trigger{};
  AnalyticsLiteral::NoEnergyPopupAction Action{};
  bool AutoOpen = false;
  std::string Feature;
};

struct RareCategoryShowParams {
  AnalyticsLiteral::RareCategoryShowAction Action{};
};

struct RewardCollectedParams {
  bool IsFree = false;
  AnalyticsLiteral::PurchaseRewardPlacement Placement{};
  std::string Content;
  AnalyticsLiteral::PurchaseCollectType CollectType{};
};

struct AppLoginParams {
  std::string AbTestID;
  std::string CampaignName;
  std::string TraficType;
  std::string SegmentTitle;
  std::string UserID;
  std::string LocaleName;
};

struct RateUsShownParams {
  mornetta::LevelType LevelType{};
  int LevelIndex = 0;
};

struct RateUsViewedParams {
  // False until set, so an answer that is not filled in reads as a refusal.
  bool IsAccepted = false;
  mornetta::LevelType LevelType{};
  int LevelIndex = 0;
};

struct FinishLevelZeroDayParams {
  int Level = 0;
  int Day = 0;
};

struct NoAdsClickParams {
  AnalyticsLiteral::NoAdsClickPlacement Placement{};
};

struct NoAdsPopupShowParams {
  AnalyticsLiteral::NoAdsClickPlacement Placement{};
  bool IsAccepted = false;
};

struct RestorePurchasePopupParams {
  AnalyticsLiteral::RestorePurchasePopupStatus Status{};
};

struct OpenShopParams {
  AnalyticsLiteral::OpenShopPlacement Placement{};
};

struct ShopPurchaseParams {
  std::string ProductId;
  AnalyticsLiteral::PurchasePlacementType Type{};
  std::string Currency;
  int CountPurchases = 0;
  // A number here, whereas `InAppRevenue` below and the `Price` of `TryPurchaseParams` are texts.
  double Revenue = 0;
  std::string InAppRevenue;
  AnalyticsLiteral::SpecialOfferPlacement Placement{};
  std::string Promo;
  std::string Content;
};

struct TryPurchaseParams {
  std::string ProductId;
  AnalyticsLiteral::PurchasePlacementType Type{};
  std::string Currency;
  std::string Price;
  std::string Promo;
  std::string Content;
};

// Adds the reason to the fields of an attempt. It also converts to `TryPurchaseParams`, so passing
// it to `SendTryPurchaseEvent` compiles, and the reason is then out of reach.
struct FailPurchaseParams : TryPurchaseParams {
  std::string Reason;
};

// A field added to `TryPurchaseParams` appears here and in `OfferClickParams` too. In a braced
// list the values of the base come before `Placement`.
struct OfferShowParams : TryPurchaseParams {
  AnalyticsLiteral::SpecialOfferPlacement Placement{};
};

struct OfferClickParams : OfferShowParams {
  AnalyticsLiteral::SpecialOfferAction Action{};
};

struct AfPurchaseParams {
  std::string Currency;
  std::string InappId;
  double Revenue = 0;
  int Quantity = 0;
};

}  // namespace mornetta
