/*
 * Lists the choices that the analytics parameters can carry, as scoped enums, so that a name such
 * as `main` or `settings` can stand in several of them. Since the names themselves are sent,
 * renaming a value changes the reported data.
 */
#pragma once

// The values that analytics events carry. Each is sent by its name, exactly as it is spelled here.
namespace mornetta::AnalyticsLiteral {

// Also declared without its values in `loaded_level_info.hpp`, so its underlying type must stay
// the default `int`. `continue_` and `new_` end in an underscore because the bare words are C++
// keywords.
enum class StartLevelPlacement {
  main,
  continue_,
  restart,
  win,
  pause,
  calendar,
  postcards,
  postcards_winscreen,
  rare,
  new_
};
enum class FinishLevelResult { win, fail, no_moves, quit };
enum class NoAdsClickPlacement { main, settings };
enum class RareCategoryShowAction { play, skip };
enum class RestorePurchasePopupStatus { success, error };
enum class NoEnergyPopupPlacement { win, pause, restart, calendar, postcards, postcards_winscreen, rare, gameplay };
enum class NoEnergyPopupTrigger {
  n_time_after_g_open,
  start_after_n_level,
  n_time_after_prev_event,
  opened_next_event,
  info_button,
  n_try_suggest
};
enum class NoEnergyPopupAction { close, ad_rewared, coins };
enum class SecondChancePopupAction { second_chance, restart, unknown };
enum class TutorialPlacement { install, settings };
enum class OpenShopPlacement { main_screen, game_screen, hint_buy };
enum class PurchasePlacementType { icon, popup, product };
enum class PurchaseRewardPlacement { store_free, store, purchase, ad_reward };
enum class SpecialOfferPlacement { main_screen, store, in_game, restore_purchase };
enum class SpecialOfferAction { buy, close, learn_more };
enum class PurchaseCollectType { store, ad_rewarded, store_free, coins };

}  // namespace mornetta::AnalyticsLiteral
