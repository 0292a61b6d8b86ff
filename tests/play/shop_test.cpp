/*
 * Buys, cancels and restores products in a sandbox store, and checks that what the player holds
 * changes by exactly the product's rewards, once, whatever interrupts the purchase. A purchase
 * runs from payment, through the saving of its rewards, to the store being told that it is
 * finished; the tests stop it between these steps by killing the game, by restoring an earlier
 * store ledger or by making the files unwritable. The rest follows the shop as a screen: how it
 * opens from the tab or a level, what lies under it, and where each way out leads.
 */
#include <filesystem>
#include <limits>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/dialogs/notice_dialogs.hpp"
#include "commerce/offers/special_offers_config.hpp"
#include "commerce/shop/shop_service.hpp"
#include "commerce/store/iap_service.hpp"
#include "commerce/store/purchase_failed_dialog.hpp"
#include "commerce/store/store_buttons.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/boosters/booster_service.hpp"
#include "gameplay/ports/features.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/periodic_events/periodic_events_config.hpp"
#include "play/commerce_fixture.hpp"
#include "support/failing_files.hpp"

namespace mornetta {
namespace {

using namespace PackageNames;
using testing::ElementsAre;

constexpr std::string_view kFreeCoins = "com.vantorelgames.mornetta.freecoins";

class ShopTest : public CommerceTest {
 protected:
  void OpenShop() {
    Press("GoToShop");
    WaitForScreen("ShopScreen");
    Wait(0.5s);
  }

  // Items carry their product id as their name on the screen, so this answers only for what the
  // open shop shows now, not for what the store knows.
  bool Sells(std::string_view productId) { return Look().Find(productId) != nullptr; }

  // Scrolls to the item and taps its button.
  void PressBuy(std::string_view productId) {
    // A failed assertion leaves only this helper, so the caller goes on and its own comparison
    // fails as well.
    ASSERT_TRUE(Sells(productId)) << productId;
    // The node is kept because each turn takes a new picture of the screen, and the same button
    // has to be found again in it.
    const Ref<Node> button = Look().Find(productId)->node->Find("OnBuyPress");
    for (int turn = 0; turn < 40; ++turn) {
      const auto screen = Look();
      const auto& view = *std::ranges::find(screen.nodes, button, &NodeView::node);
      if (view.tappable) return Tap(view);
      // Wheels in the middle of a 540 by 960 screen, towards the button: one centred at y 700 gets
      // -4, one at y 200 gets 4. After 40 turns of 0.6 seconds, 24 seconds in all, the item counts
      // as out of reach.
      Do(view.rect.Center().y > 480 ? "wheel 270 480 -4" : "wheel 270 480 4");
      Wait(0.6s);
    }
    FAIL() << productId << " cannot be reached";
  }

  void ExpectToBuy(std::string_view productId) {
    // Taken before the purchase, since it is worked out from what is held at that moment.
    const Holdings expected = HeldWith(productId);
    PressBuy(productId);
    Wait(1s);
    EXPECT_EQ(Held(), expected) << productId;
  }

  void RestartToMenu() {
    Restart();
    WaitForScreen("MainMenu");
    Wait(0.5s);
  }
};

// Up to the largest that it can count to, a balance in the menu's coin panel and in the shop's is shown whole or
// shortened, never cut, and no smaller than every other text, at each size of screen and in each language.
TEST_F(ShopTest, EveryBalanceFitsBothCoinPanelsAtTheSmallestTextOrLarger) {
  static constexpr float kSmallestPixels = 12;
  const auto expectBalancesToFit = [this](std::string_view where) {
    for (const int balance : {4'400, 48'888, 888'888, 1'888'888'888, std::numeric_limits<int>::max()}) {
      auto& wallet = Resolve<CurrencyService>();
      // Adds the difference, which sets the balance outright: from 4,400 to 48,888 it is 44,488.
      // The round in the shop begins at the largest int, 2,147,483,647, left by the round in the
      // menu, so its first difference is -2,147,479,247, which still fits an int.
      wallet.AddCurrency({CurrencyType::Coins, balance - wallet.GetCurrencyAmount(CurrencyType::Coins)});
      Wait(0.1s);
      const auto screen = Look();
      const auto* panel = screen.Find("Coin Panel");
      ASSERT_NE(panel, nullptr) << where;
      for (const auto& view : screen.nodes) {
        // Only texts inside the coin panel matter; the other nodes of the screen are passed over.
        if (!view.text || !view.node->IsWithin(*panel->node)) continue;
        EXPECT_FALSE(view.clipped) << where << ": " << balance << " as " << *view.text;
        EXPECT_GE(view.textSize, kSmallestPixels) << where << ": " << balance;
      }
    }
  };
  for (const Vec2Int size : {Vec2Int{540, 960}, Vec2Int{360, 800}, Vec2Int{1280, 720}, Vec2Int{360, 640}}) {
    for (const std::string locale : {"en", "es"}) {
      SCOPED_TRACE(fmt::format("{}x{}, {}", size.x, size.y, locale));
      options.size = size;
      options.locale = locale;
      StartAtLevel(5);
      expectBalancesToFit("the menu");
      OpenShop();
      expectBalancesToFit("the shop");
      Quit();
      // Each size and language starts with a new player, not with the largest balance of the round
      // before. The game has quit by then and cannot write the files again.
      std::filesystem::remove_all(folders.Data());
    }
  }
}

TEST_F(ShopTest, EveryItemGrantsItsRewardsOnceUnderASegmentsIds) {
  StartAtLevel(90);
  JoinSegment();
  OpenShop();
  // Neither is on sale at first, yet both are bought in the loop below. The order of that list
  // therefore matters: ExpectToBuy fails for an item that earlier purchases have not yet brought
  // into the shop.
  EXPECT_FALSE(Sells(RefillPack) || Sells(UltimatePack1));

  for (const auto id : {FlashSale, SecretTreasure, GoldenPack, ChampionsPack, Coins250, Coins650, Coins1500, Coins2500,
                        Coins10000, StarterPack, RefillPack, SuperPack, MegaPack, UltimatePack, UltimatePack1}) {
    ExpectToBuy(id);
  }
  // NoAds was never bought on its own, but a pack in the list removes the adverts, so nothing that
  // sells their removal may be left.
  EXPECT_FALSE(Sells(StarterPack) || Sells(NoAds) || Sells(NoAdsPack) || Sells(UltimatePack));
  EXPECT_FALSE(Look().Find("Play without ads"));
  EXPECT_EQ(UnfinishedPurchases(), 0);

  const Holdings bought = Held();
  RestartToMenu();
  EXPECT_EQ(Held(), bought);
}

TEST_F(ShopTest, ACancelledOrOfflinePurchaseGrantsNothing) {
  ExpectError("UserCancelled");
  StartAtLevel(2);
  const Holdings before = Held();
  // Drops the events of the start, so that the list at the end begins with the opening of the
  // shop.
  Events();
  OpenShop();

  Do("sheets decline");
  PressBuy(Coins250);
  Press("Close");
  Do("sheets accept");
  Do("network off");
  PressBuy(Coins250);
  WaitForScreen("CheckInternetConnectionDialog");
  Press("Confirm");
  Wait(1s);
  EXPECT_EQ(Held(), before);

  Do("network on");
  ExpectToBuy(Coins250);
  Press("CloseShop");
  // Three purchases were attempted but only two tries are reported: the declined one, which
  // failed, and the last. The one made offline ended at the connection dialog before it counted as
  // a try.
  EXPECT_THAT(Events("appsflyer"),
              ElementsAre("iap_store_open", "iap_buy_try", "iap_buy_fail", "iap_buy_try", "iap_buy_complete",
                          "af_purchase", "g_item_collected", "iap_store_close"));
}

TEST_F(ShopTest, EachStorePurchaseIsCountedAndAddedToTheSumOfItsCurrency) {
  StartAtLevel(2);
  OpenShop();
  ExpectToBuy(Coins250);
  ExpectToBuy(Coins250);
  const auto product = Resolve<IIAPService>().GetProductById(Coins250).value();
  RestartToMenu();
  const ShopData& shop = Resolve<ShopService>().ShopData();
  EXPECT_EQ(shop.PurchaseCount, 2);
  // Two purchases in one currency make one entry with the sum of their prices, so 0.99 twice would
  // give 1.98. It is read after a restart and so comes from the saved file.
  ASSERT_EQ(shop.InAppRevenue.size(), 1U);
  EXPECT_EQ(shop.InAppRevenue.front().Currency, product.IsoCurrencyCode);
  EXPECT_DOUBLE_EQ(shop.InAppRevenue.front().Price, 2 * product.LocalizedPrice);
}

TEST_F(ShopTest, AKillBetweenPaymentAndGrantLosesNothing) {
  StartAtLevel(2);
  OpenShop();
  // The rewards are due although the game dies before granting them: the next start must add them,
  // and the start after that must not add them again.
  const Holdings expected = HeldWith(Coins250);
  PayAndDie("USD 0.99");

  Start();
  WaitForScreen("MainMenu");
  Wait(0.5s);
  EXPECT_EQ(Held(), expected);
  RestartToMenu();
  EXPECT_EQ(Held(), expected);
}

TEST_F(ShopTest, APurchaseThatTheStoreNeverHeardTheEndOfIsNotGrantedAgain) {
  StartAtLevel(2);
  OpenShop();
  const Holdings expected = HeldWith(Coins250);
  PressBuy(Coins250);
  WaitUntil([&] { return UnfinishedPurchases() == 1; });
  // Copied while the store still counts the purchase as open. The half second that follows lets
  // the game grant and finish it, and putting this copy back after the kill makes the store
  // deliver it again.
  const auto ledger = folders.ReadSaved("sandbox.json");
  Wait(0.5s);
  Kill();
  folders.WriteSaved("sandbox.json", ledger);

  Start();
  // Shows that the old ledger was accepted; without an open purchase the checks below would prove
  // nothing.
  ASSERT_EQ(UnfinishedPurchases(), 1);
  WaitForScreen("MainMenu");
  Wait(0.5s);
  EXPECT_EQ(Held(), expected);
  EXPECT_EQ(UnfinishedPurchases(), 0);
}

// The store may deliver several that it never heard the end of; each was granted, and none is again.
TEST_F(ShopTest, EachOfSeveralUnfinishedPurchasesIsGrantedOnce) {
  StartAtLevel(2);
  OpenShop();
  std::vector<Json> unfinished;
  for (const auto id : {Coins250, Coins650}) {
    PressBuy(id);
    WaitUntil([&] { return UnfinishedPurchases() == 1; });
    // Each ledger is copied while its own purchase is open. The pause then lets that purchase
    // finish, so no single copy has both of them open, and they have to be joined by hand below.
    unfinished.push_back(Json::Parse(folders.ReadSaved("sandbox.json")));
    Wait(0.5s);
  }
  const Holdings bought = Held();
  Kill();
  // The second ledger, with the first order as the first ledger had it.
  Json sandbox = unfinished[1];
  // The ledger and its orders are copies, so after the change each is set back into its parent,
  // the inner one first; otherwise the text written to the file would lack the first order.
  Json ledger = sandbox.At("store_ledger");
  Json orders = ledger.At("orders");
  for (const auto& order : unfinished[0].At("store_ledger").At("orders").Items()) orders.Add(order);
  ledger.Set("orders", orders);
  sandbox.Set("store_ledger", ledger);
  folders.WriteSaved("sandbox.json", sandbox.Compact());

  Start();
  ASSERT_EQ(UnfinishedPurchases(), 2);
  WaitForScreen("MainMenu");
  Wait(0.5s);
  EXPECT_EQ(Held(), bought);
  EXPECT_EQ(UnfinishedPurchases(), 0);
}

// Taken back, it shows nowhere, and the player is told as of a purchase that failed; the store gives it again later.
TEST_F(ShopTest, APurchaseWhoseRewardsCouldNotBeSavedShowsNowhereAndComesAgain) {
  ExpectError("read-only file system");
  StartAtLevel(2);
  // What every coin panel on the screen shows.
  const auto shownCoins = [&] {
    const auto screen = Look();
    std::vector<std::string> shown;
    for (const auto& node : screen.nodes) {
      // Climbs from a text through its parents to the root, whose parent index is negative. A text
      // that meets "Coin Reward" on the way belongs to coins in flight and is not a balance, so
      // the climb ends there.
      for (int at = node.parent; at >= 0 && node.text; at = screen.nodes[at].parent) {
        if (screen.nodes[at].name == "Coin Reward") break;
        if (screen.nodes[at].name == "Coin Panel") shown.push_back(*node.text);
      }
    }
    return shown;
  };
  const auto before = shownCoins();
  OpenShop();
  const Holdings held = Held();
  const auto inShop = shownCoins();
  const Holdings expected = HeldWith(Coins250);
  PressBuy(Coins250);
  // The payment goes through while files can still be written. Locking them any earlier would stop
  // the store's own ledger as well.
  WaitUntil([&] { return UnfinishedPurchases() == 1; });
  {
    // Files are locked only within these braces, which cover the moment when the rewards are
    // granted. Afterwards the game can write again, so the next start can succeed.
    const ReadOnlyFiles readOnly;
    Wait(0.5s);
  }
  // Left open on purpose: a purchase reported as finished would not be delivered again, and the
  // player would have paid for nothing.
  EXPECT_EQ(UnfinishedPurchases(), 1);
  EXPECT_EQ(Held(), held);
  EXPECT_EQ(shownCoins(), inShop);
  EXPECT_FALSE(Look().Find("Coin Reward")) << "the coins that were taken back still fly in";
  EXPECT_TRUE(Shows("PurchaseFailedDialog"));
  Press("Close");
  Press("CloseShop");
  WaitForScreen("MainMenu");
  EXPECT_EQ(shownCoins(), before);

  RestartToMenu();
  EXPECT_EQ(Held(), expected);
}

// Someone has put a FIFO, a link or a device where the game writes its files. Nothing waits on them, nothing is written
// through them, and the purchase is saved as ever.
TEST_F(ShopTest, APurchaseIsSavedWhateverStandsWhereTheGameWrites) {
  SavePlayerAtLevel(2);
  std::filesystem::create_directories(folders.Data());
  std::vector<int> ends;
  const std::vector<std::string> fifos{"Current.log",     "user_data.tmp",       "preferences.json.tmp",
                                       "shop_data.tmp",   "saves.journal.tmp",   "sandbox.json.tmp",
                                       "device_data.tmp", "sandbox_events.jsonl"};
  for (const auto& name : fifos) {
    ASSERT_EQ(mkfifo((folders.Data() / name).c_str(), 0600), 0) << name;
    // The reading end is opened without waiting for a writer and is held to the end. With a reader
    // there, a write into the FIFO would succeed, and its bytes would lie here to be found.
    ends.push_back(open((folders.Data() / name).c_str(), O_RDONLY | O_NONBLOCK));
  }
  // Whatever is written through this link vanishes, so a balance saved that way would be missing
  // after the restart.
  std::filesystem::create_symlink("/dev/zero", folders.Data() / "currency_data.tmp");
  Start();
  WaitForScreen("MainMenu");
  OpenShop();
  const Holdings expected = HeldWith(Coins250);
  PressBuy(Coins250);
  Wait(1s);
  EXPECT_EQ(Held(), expected);
  EXPECT_EQ(UnfinishedPurchases(), 0);

  RestartToMenu();
  EXPECT_EQ(Held(), expected);
  for (std::size_t index = 0; index < fifos.size(); ++index) {
    char byte = 0;
    // A read gives 1 if a byte came through, 0 if nobody holds the writing end, and -1 if someone
    // does but has written nothing. Only the first is a failure.
    EXPECT_LE(read(ends[index], &byte, 1), 0) << fifos[index] << " was written through";
    close(ends[index]);
  }
  // Where the game writes whole files, a new file took the FIFO's place; what it only appends to is left alone.
  EXPECT_TRUE(std::filesystem::is_fifo(folders.Data() / "Current.log"));
  EXPECT_TRUE(std::filesystem::is_fifo(folders.Data() / "sandbox_events.jsonl"));
  for (const auto* name : {"user_data.tmp", "preferences.json.tmp", "shop_data.tmp", "saves.journal.tmp",
                           "sandbox.json.tmp", "device_data.tmp", "currency_data.tmp"}) {
    // Asks about the name itself. A plain exists would follow the link to the device.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folders.Data() / name))) << name;
  }
}

TEST_F(ShopTest, APendingPurchaseIsEndedOnlyByItsOwnProductAndAdmitsNoSecond) {
  StartAtLevel(2);
  Wait(0.5s);
  auto& store = Resolve<IIAPService>();
  const auto first = store.TryBuyProduct(std::string(Coins250));
  // Refused at once while the first is still pending; its result is there without any time
  // passing.
  EXPECT_FALSE(store.TryBuyProduct(std::string(Coins650)).Result());
  // A delivery for another product must not be taken as the answer to the purchase that is
  // waiting.
  Resolve<IStoreListener>().ProcessPurchase({{.Id = std::string(Coins650)}, "stray"});
  EXPECT_FALSE(first.IsCompleted());

  Wait(1s);
  EXPECT_TRUE(first.Result());
  // The store was called directly and not through the shop, so no rewards were granted and the
  // purchase stays open for a later delivery.
  EXPECT_EQ(UnfinishedPurchases(), 1) << "nobody has granted it";
}

TEST_F(ShopTest, TheRemovalOfAdvertsSurvivesARestartAndTheWipe) {
  StartAtLevel(2);
  const Holdings expected = HeldWith(NoAds);
  Pay("OnButtonClick");
  EXPECT_EQ(Held(), expected);
  EXPECT_FALSE(CanPress("OnButtonClick"));
  RestartToMenu();
  EXPECT_TRUE(AreAdsRemoved());

  // The whole way through the settings to the wipe: two questions, then the farewell, whose button
  // starts the game over.
  for (const auto* button : {"GoToSettings", "ShowSettingsAboutPage", "ShowPrivacySettingsPage",
                             "ShowDeleteMyDataDialog", "Confirm", "Delete everything", "Confirm"}) {
    Press(button);
  }
  WaitForScreen("GameplayUi");
  Quit();
  // Keeps its notice off the menu, and shows that new defaults still replace the cached ones after a wipe.
  folders.PatchAsset("config/daily_challenges_settings.json", R"({"enabled": false})");
  StartAtLevel(2);
  EXPECT_TRUE(AreAdsRemoved());
  OpenShop();
  EXPECT_FALSE(Sells(NoAds));
}

TEST_F(ShopTest, ARestoreBringsBackOnlyTheRemovalOfAdverts) {
  StartAtLevel(30);
  JoinSegment();
  OpenShop();
  ExpectToBuy(NoAdsPack);
  const Holdings bought = Held();
  // Makes the game forget that the adverts were removed, while the coins and boosters of the pack
  // stay. The saved shop data goes only after Quit, because a running game could write it again.
  Prefs().DeleteKey(kAdsRemovedKey);
  Quit();
  std::filesystem::remove(folders.Data() / "shop_data.sav");

  Start();
  WaitForScreen("MainMenu");
  JoinSegment();
  ASSERT_FALSE(AreAdsRemoved());
  Press("GoToSettings");
  WaitForScreen("SettingsMainPage");
  // The page keeps its button hidden.
  Resolve<IUiService>().ScreenCanvas().GetNode().Find("OnRestore")->SetActive(true);
  Events();
  Press("OnRestore");
  // Input is blocked while the store is being asked and returns when it has answered.
  EXPECT_FALSE(Look().input);
  Wait(2s);
  EXPECT_TRUE(Look().input);
  // The removal of adverts is back, but the rest of the pack is not granted a second time.
  EXPECT_EQ(Held(), bought);
  EXPECT_THAT(Events(), ElementsAre("restore_purchase", "restore_purchase_popup"));
}

TEST_F(ShopTest, FreeCoinsAndTimedDealsFollowTheClock) {
  StartAtLevel(10);
  OpenShop();
  const Holdings expected = HeldWith(kFreeCoins);
  PressBuy(kFreeCoins);
  WaitUntil([&] { return !Sells(kFreeCoins); });
  EXPECT_EQ(Held(), expected);
  EXPECT_FALSE(Resolve<ShopService>().HasActiveRewardsForAdsWithDelay());
  EXPECT_TRUE(Sells(FlashSale));

  // Four hours. The timed deal disappears from the shop while it stands open, and the free coins
  // are there again when it is next opened.
  Do("clock 14400");
  Wait(0.1s);
  EXPECT_FALSE(Sells(FlashSale) || Look().Find("Limited time"));
  Press("CloseShop");
  OpenShop();
  EXPECT_TRUE(Sells(kFreeCoins));
  EXPECT_FALSE(Sells(FlashSale));

  Press("CloseShop");
  // A much higher level brings the timed deal back, though the clock has not moved on.
  Resolve<UserData>().SetLevelIndex(109);
  OpenShop();
  EXPECT_TRUE(Sells(FlashSale));
}

// The tab hides the menu before it opens the shop, and a purchase made before may fail in between: its dialog then
// lies under the shop and outlives it, or stays alone when the network has gone too.
TEST_F(ShopTest, ADialogThatOutlivesTheShopLeadsBackToTheMenu) {
  StartAtLevel(3);
  for (const bool networkGoes : {false, true}) {
    SCOPED_TRACE(networkGoes);
    WaitForScreen("MainMenu");
    Press("Shop");
    auto& ui = Resolve<IUiService>();
    if (networkGoes) {
      // No wait after the tab is pressed, so in both rounds the dialog arrives while the menu is
      // still being hidden.
      Do("network off");
      ui.ShowScreen<CheckInternetConnectionDialog>();
      Wait(1s);
      ASSERT_THAT(Look().screens, ElementsAre("CheckInternetConnectionDialog"));
      Press("Confirm");
      Do("network on");
    } else {
      ui.ShowScreen<PurchaseFailedDialog>();
      WaitForScreen("ShopScreen");
      // The dialog was shown first and so lies under the shop, which has to be closed before the
      // dialog's own button can be used.
      ASSERT_THAT(Look().screens, ElementsAre("PurchaseFailedDialog", "ShopScreen"));
      Press("CloseShop");
      Wait(1s);
      Press("Close");
    }
    WaitForScreen("MainMenu");
    Wait(1s);
    EXPECT_THAT(Look().screens, ElementsAre("MainMenu"));
  }
}

TEST_F(ShopTest, TheTabKeepsTheMenuUntilTheStoreIsUpAndClosingBringsItBack) {
  ExpectError("OnInitializeFailed");
  SavePlayerAtLevel(2);
  Start();
  // Cut before the store has come up, so its first attempt fails. The network is back before the
  // tab is pressed, and the menu still has to stay until the store itself is ready.
  Do("network off");
  WaitForScreen("MainMenu");
  Wait(0.5s);
  Do("network on");

  Press("Shop");
  Wait(1s);
  EXPECT_THAT(Look().screens, ElementsAre("MainMenu", "CheckInternetConnectionDialog"));
  Press("Confirm");
  Wait(0.5s);
  Press("Shop");
  WaitForScreen("ShopScreen");
  Wait(0.5s);
  Events();
  // Opening a shop that is already open, by the tab or from code, must neither stack a second
  // screen nor report a second opening.
  Press("Shop");
  Resolve<IShopController>().Open({});
  Wait(1s);
  EXPECT_THAT(Look().screens, ElementsAre("ShopScreen"));
  EXPECT_THAT(Events("appsflyer"), testing::IsEmpty());

  Press("CloseShop");
  WaitForScreen("MainMenu");
}

TEST_F(ShopTest, TheMenuComesBackWhenTheNetworkGoesOnTheWayIn) {
  StartAtLevel(2);
  Press("Shop");
  // Comes directly after the press, while the shop is still on its way in.
  Do("network off");
  Wait(1s);
  EXPECT_THAT(Look().screens, ElementsAre("MainMenu", "CheckInternetConnectionDialog"));
}

TEST_F(ShopTest, EveryWayOutOfItsTabReportsTheCloseAndShowsOneScreen) {
  struct Visit {
    std::string_view from;
    std::string_view exit;  // empty for the back key
    std::string screen;
  };
  StartAtLevel(2);
  // Otherwise the introduction would stand in the way of the daily challenges screen.
  Resolve<DailyChallengesPersistentData>().SetIntroductionScreenShown(true);
  // The back key returns to the tab the visit came from, and a tab button leads to its own screen,
  // wherever the visit began.
  for (const auto& [from, exit, screen] : {Visit{"MainMenu", "MainMenu", "MainMenu"},
                                           {"MainMenu", "", "MainMenu"},
                                           {"MainMenu", "DailyChallenge", "DailyChallengesScreen"},
                                           {"DailyChallenge", "", "DailyChallengesScreen"},
                                           {"DailyChallenge", "MainMenu", "MainMenu"}}) {
    Press(from);
    Wait(1s);
    // Clears what the steps before have reported, so that exactly one opening and one close remain
    // for this visit.
    Events();
    Press("Shop");
    Wait(1s);
    exit.empty() ? Back() : Press(exit);
    Wait(1s);
    EXPECT_THAT(Look().screens, ElementsAre(screen)) << from << " to " << exit;
    EXPECT_THAT(Events("appsflyer"), ElementsAre("iap_store_open", "iap_store_close")) << from << " to " << exit;
  }
}

TEST_F(ShopTest, LeavingWhileTheTabFadesTheScreenOutOpensNoShopLater) {
  StartAtLevel(2);
  Resolve<DailyChallengesPersistentData>().SetIntroductionScreenShown(true);
  Press("DailyChallenge");
  Wait(1s);
  Press("Shop");
  // Pressed during the fade, before the shop exists. The two seconds that follow give a late
  // opening time to show itself.
  Back();
  Wait(2s);
  EXPECT_THAT(Look().screens, ElementsAre("MainMenu"));
  EXPECT_EQ(Look().state, "MainMenuState");
}

TEST_F(ShopTest, WithTheTabsSwitchedOffItCanStillBeLeft) {
  folders.PatchAsset("config/daily_challenges_settings.json", R"({"enabled": false})");
  StartAtLevel(2);
  OpenShop();
  // Without the tabs the shop's own button is the way out.
  EXPECT_FALSE(Look().Find("MainMenu") || Look().Find("OnBannerPlayButtonClick"));
  Press("CloseShop");
  EXPECT_THAT(Look().screens, ElementsAre("MainMenu"));
}

TEST_F(ShopTest, TheBackKeyClosesANoticeThenTheShopAndOnlyThenLeavesTheLevel) {
  StartAtLevel(2);
  EnterLevel();
  OpenShop();
  Do("network off");
  PressBuy(Coins250);
  WaitForScreen("CheckInternetConnectionDialog");
  // Each press takes away one layer: the notice, then the shop, then the level.
  Back();
  EXPECT_THAT(Look().screens, ElementsAre("GameplayUi", "ShopScreen"));
  Back();
  EXPECT_THAT(Look().screens, ElementsAre("GameplayUi"));
  Back();
  EXPECT_EQ(Look().state, "MainMenuState");
}

TEST_F(ShopTest, NothingSoldOrWonIsABoosterThatTheShippedGameLacks) {
  StartAtLevel(50);
  RewardList rewards;
  const auto add = [&rewards](const RewardList& more) { rewards.insert(rewards.end(), more.begin(), more.end()); };
  for (const auto& item : Resolve<ShopConfig>().ShopItems()) add(item.Rewards);
  // The free half of a one-plus-one pack is asked for separately; other kinds of pack give null in
  // the cast and are skipped.
  for (const auto& pack : Resolve<SpecialOffersConfig>().NonOfferPackConfigs) {
    if (const auto* onePlusOne = dynamic_cast<const OnePlusOnePackConfig*>(&*pack)) add(onePlusOne->FreePart());
  }
  const auto& boosters = Resolve<BoosterService>();
  for (const auto& reward : rewards) {
    const auto* sold = dynamic_cast<const BoosterReward*>(reward.get());
    // Rewards that are not boosters, such as coins, give null in the cast and pass.
    EXPECT_TRUE(!sold || boosters.CheckBoosterAvailability(sold->BoosterName));
  }
  for (const auto& event : Resolve<PeriodicEventsStorage>().GetEventInfos()) {
    for (const auto& stage : event.Stages)
      EXPECT_TRUE(boosters.CheckBoosterAvailability(stage.Reward.BoosterName)) << event.Id;
  }
}

TEST_F(ShopTest, InALevelItHasNoTabsAndReturnsToThePuzzle) {
  StartAtLevel(2);
  EnterLevel();
  OpenShop();
  EXPECT_TRUE(Look().Find("GameStateTopPanel"));
  EXPECT_FALSE(Look().Find("BottomPanel"));
  // Buying must work without leaving the level, which is still there once the shop closes.
  ExpectToBuy(NoAds);
  Press("CloseShop");
  EXPECT_THAT(Look().screens, ElementsAre("GameplayUi"));
}

}  // namespace
}  // namespace mornetta
