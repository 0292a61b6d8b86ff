/*
 * Lists the templates from which screens, dialogs and scenes are made, and registers them in the
 * shared catalogue. Screens come from three lists, which `AllScreenTemplates` joins;
 * `RegisterScreenTemplates` adds them to the catalogue and hands their keys to the caller. Scenes
 * and other objects take a separate path through `RegisterObjectTemplates`, which returns nothing.
 * A template has to be registered before anything is made from it by name.
 */
#include "app/bindings/templates.hpp"

#include "app/dialogs/delete_my_data_dialogs.hpp"
#include "app/dialogs/level_dialogs.hpp"
#include "app/dialogs/menu_dialogs.hpp"
#include "app/dialogs/notice_dialogs.hpp"
#include "app/dialogs/rare_level_dialogs.hpp"
#include "app/screens/gameplay_ui.hpp"
#include "app/screens/main_menu.hpp"
#include "app/screens/result_screens.hpp"
#include "app/screens/reward_gallery.hpp"
#include "app/screens/settings_pages.hpp"
#include "app/screens/startup_screens.hpp"
#include "commerce/offers/offer_dialogs.hpp"
#include "commerce/shop/shop_screen.hpp"
#include "commerce/store/purchase_failed_dialog.hpp"
#include "engine/scene/templates.hpp"
#include "gameplay/energy/no_energy_left_dialog.hpp"
#include "gameplay/scene/game_scene.hpp"
#include "meta/templates.hpp"

namespace mornetta {
namespace {

// One line a screen: `Prototype<PauseDialog>("Pause Dialog", BuildPauseDialog),`.
std::vector<ObjectTemplate> ScreenTemplates() {
  // Each entry joins a class, a name and the function that builds the object. The name becomes the
  // template's key: the pause dialog is registered as "Pause Dialog", and
  // `RegisterScreenTemplates` returns that same string. Renaming an entry therefore changes the
  // key. A build function that is not listed here, or in the offer or meta lists, is not reached
  // through the catalogue.
  return {
      // Start-up
      Prototype<Splashscreen>("Splashscreen", BuildSplashscreen),
      Prototype<LoadingScreen>("Loading Screen", BuildLoadingScreen),
      Prototype<StartupFailedDialog>("Startup Failed Dialog", BuildStartupFailedDialog),

      // Menu and settings
      Prototype<MainMenu>("Main Menu", BuildMainMenu),
      Prototype<MainMenuRestartLevelConfirmationDialog>("Main Menu Restart Level Confirmation Dialog",
                                                        BuildMainMenuRestartLevelConfirmationDialog),
      Prototype<SettingsMainPage>("Settings Main Page", BuildSettingsMainPage),
      Prototype<SettingsLanguagePage>("Settings Language Page", BuildSettingsLanguagePage),
      Prototype<SettingsLevelSelectionPage>("Settings Level Selection Page", BuildSettingsLevelSelectionPage),
      Prototype<SettingsAboutPage>("Settings About Page", BuildSettingsAboutPage),
      Prototype<SettingsPrivacyPage>("Settings Privacy Page", BuildSettingsPrivacyPage),
      Prototype<SettingsAdsPreferencesPage>("Settings Ads Preferences Page", BuildSettingsAdsPreferencesPage),
      Prototype<DeleteMyDataDialog>("Delete My Data Dialog", BuildDeleteMyDataDialog),
      Prototype<DeleteMyDataConfirmationDialog>("Delete My Data Confirmation Dialog",
                                                BuildDeleteMyDataConfirmationDialog),
      Prototype<DeleteMyDataFarewellDialog>("Delete My Data Farewell Dialog", BuildDeleteMyDataFarewellDialog),

      // In a level
      Prototype<GameplayUi>("Gameplay Ui", BuildGameplayUi),
      Prototype<PauseDialog>("Pause Dialog", BuildPauseDialog),
      Prototype<TryAgainDialog>("Try Again Dialog", BuildTryAgainDialog),
      Prototype<InGameRestartLevelConfirmationDialog>("In Game Restart Level Confirmation Dialog",
                                                      BuildInGameRestartLevelConfirmationDialog),
      Prototype<GoToMainMenuConfirmationDialog>("Go To Main Menu Confirmation Dialog",
                                                BuildGoToMainMenuConfirmationDialog),
      Prototype<NoTurnsLeftDialog>("No Turns Left Dialog", BuildNoTurnsLeftDialog),
      Prototype<NoEnergyLeftDialog>("No Energy Left Dialog", BuildNoEnergyLeftDialog),

      // Rare levels
      Prototype<PlayRareLevelDialog>("Play Rare Level Dialog", BuildPlayRareLevelDialog),
      Prototype<SkipRareLevelConfirmationDialog>("Skip Rare Level Confirmation Dialog",
                                                 BuildSkipRareLevelConfirmationDialog),
      Prototype<RareLevelOpenedDialog>("Rare Level Opened Dialog", BuildRareLevelOpenedDialog),

      // Notices
      Prototype<CheckInternetConnectionDialog>("Check Internet Connection Dialog", BuildCheckInternetConnectionDialog),
      Prototype<NoVideoAvailableDialog>("No Video Available Dialog", BuildNoVideoAvailableDialog),
      Prototype<ProgressNotSavedDialog>("Progress Not Saved Dialog", BuildProgressNotSavedDialog),

      // Results
      Prototype<StandardLevelResultScreen>("Standard Level Result Screen", BuildStandardLevelResultScreen),
      Prototype<RareLevelResultScreen>("Rare Level Result Screen", BuildRareLevelResultScreen),
      Prototype<RateUsDialog>("Rate Us Dialog", BuildRateUsDialog),

      // Shop
      Prototype<ShopScreen>("Shop Screen", BuildShopScreen),
      Prototype<PurchaseFailedDialog>("Purchase Failed Dialog", BuildPurchaseFailedDialog),

      // Gallery
      Prototype<RewardGallery>("Reward Gallery", BuildRewardGallery),
  };
}

// The scene is given as a plain `ObjectTemplate`, with a name and a build function but no class as
// in `Prototype`. Its key is "Game".
std::vector<ObjectTemplate> ObjectTemplates() {
  return {
      // Scenes
      ObjectTemplate("Game", BuildGameScene),

      // Objects
  };
}

}  // namespace

// Makes a new list on every call and registers nothing, so it can be used just to look through the
// screens.
std::vector<ObjectTemplate> AllScreenTemplates() {
  std::vector<ObjectTemplate> all;
  // All three functions are called before the first pass, and the braced list keeps their results
  // alive until the loop ends. Appending at the end preserves the order: lists of 3, 1 and 2
  // templates give 6 entries, with the offer dialog at index 3 and the meta screens at 4 and 5.
  for (const auto& screens : {ScreenTemplates(), OfferDialogTemplates(), MetaScreenTemplates()}) {
    all.insert(all.end(), screens.begin(), screens.end());
  }
  return all;
}

// Fills the catalogue and collects the keys in a single pass over one list, so a returned key
// always belongs to a template that has just been added. The keys keep the order of
// `AllScreenTemplates`. `InstallUiService` makes this call during installation, and a second call
// would add every screen again.
std::vector<std::string> RegisterScreenTemplates() {
  std::vector<std::string> keys;
  for (const auto& screen : AllScreenTemplates()) {
    Templates().Add(screen);
    keys.push_back(screen.Name());
  }
  return keys;
}

// Returns no keys, because these objects are not handed to the UI service. `InstallUiService`
// registers only the screens, so this needs its own call before the "Game" template is looked up.
void RegisterObjectTemplates() {
  for (const auto& object : ObjectTemplates()) Templates().Add(object);
  for (const auto& object : MetaObjectTemplates()) Templates().Add(object);
}

}  // namespace mornetta
