/*
 * Plays the pack offers of a running game through its buttons and clock, then compares the open
 * dialogs, the countdown texts and the player's holdings with what each case should leave. A test
 * saves a player, starts the game and lets the due offers open. RestartAfter moves time between
 * two runs, so the later run has to go on from what was saved. Expected holdings are worked out
 * before the purchase they describe.
 */
#include "commerce/offers/special_offers_service.hpp"
#include "play/commerce_fixture.hpp"
#include "support/test_backend.hpp"

namespace mornetta {
namespace {

using namespace PackageNames;
using testing::ElementsAre;
using testing::IsEmpty;

class SpecialOffersTest : public CommerceTest {
 protected:
  SpecialOffersTest() { showsOffers = true; }

  // A player below the first best deal, with that pack of the shipped nine as the current one.
  void StartAtPack(int index, int charges = 1) {
    // The braces of the JSON are doubled because fmt reads single ones as placeholders. The index
    // is not checked here, so a test can also save one outside 0 to 8.
    StartAtLevel(5, fmt::format(R"({{"non_shop_pack_indexes": [0, 1, 2, 3, 4, 5, 6, 7, 8],
        "non_shop_pack_queue_index": {}, "non_shop_pack_charges_count_left": {}}})",
                                index, charges));
    Wait(1.5s);
  }

  void RestartAfter(std::chrono::hours time) {
    Quit();
    // Time passes while the game is off, so the next start must find out for itself what has run
    // out. 0h gives a plain restart.
    options.now += time;
    StartAgain();
  }
  void StartAgain() {
    Start();
    WaitForScreen("MainMenu");
    Wait(1.5s);
  }

  // Empty when no offer is open.
  std::string Offer() {
    // Only the topmost screen counts. At least one screen must be open, as back() needs a list
    // that is not empty.
    const auto screens = Look().screens;
    return screens.back().ends_with("PackDialog") ? screens.back() : "";
  }
  std::vector<std::string> CloseOffers() {
    std::vector<std::string> offers;
    // The wait after each close gives the next offer time to open; without it the loop could end
    // too early.
    for (; !Offer().empty(); Wait(1s)) {
      offers.push_back(Offer());
      Press("Close");
    }
    return offers;
  }

  void ExpectToBuy(std::string_view button, std::string_view productId) {
    // HeldWith builds on what the player holds now, so it has to run before paying, or the product
    // would count twice.
    const Holdings expected = HeldWith(productId);
    Pay(button);
    EXPECT_EQ(Held(), expected) << productId;
  }
  Holdings HeldWithFreePart(std::string_view productId) {
    // The cast throws std::bad_cast for a pack that is not a one plus one pack.
    return HeldWith(
        dynamic_cast<const OnePlusOnePackConfig&>(*Resolve<SpecialOffersConfig>().FindPack(productId)).FreePart());
  }
};

TEST_F(SpecialOffersTest, EveryPackGrantsItsRewardsOnceUnderASegmentsIds) {
  struct Sale {
    int pack;
    std::string_view button;
    std::string_view productId;
    bool hasFreePart = false;
  };
  constexpr Sale kSales[] = {
      {0, "BuyFullOffer", BeginnerPack},    {1, "BuyFullOffer", WordySale, true},
      {2, "BuyProduct1", HintBucket1},      {2, "BuyProduct2", HintBucket2},
      {2, "BuyProduct3", HintBucket3},      {2, "BuyFullOffer", HintBucketAll},
      {3, "BuyFullOffer", PerfectPack},     {4, "BuyFullOffer", BuyOneGetMore, true},
      {5, "BuyProduct1", GoldBowl1},        {5, "BuyProduct2", GoldBowl2},
      {5, "BuyProduct3", GoldBowl3},        {5, "BuyFullOffer", GoldBowlAll},
      {6, "BuyFullOffer", SmartCollection}, {7, "BuyFullOffer", GetItAll, true},
      {8, "BuyProduct1", YourFortune1},     {8, "BuyProduct2", YourFortune2},
      {8, "BuyProduct3", YourFortune3},     {8, "BuyFullOffer", YourFortuneAll},
  };
  StartAtPack(0);
  CloseOffers();
  JoinSegment();
  auto& player = Resolve<UserData>();

  for (const Sale& sale : kSales) {
    // A purchase moves the queue on, so each row writes the state afresh: one charge, which a
    // single purchase uses up, a window that opens now and no recharge. HintBucket2 thus finds the
    // queue back at 2 after HintBucket1 moved it away.
    player.SetNonShopPackQueueIndex(sale.pack);
    player.SetNonShopPackChargesCountLeft(1);
    player.SetNonShopPackFirstShowTime(DateTime::Now());
    player.SetNonShopPackRechargeStartTime({});
    Press("ShowOffer");
    ExpectToBuy(sale.button, sale.productId);
    if (sale.hasFreePart) {
      const Holdings expected = HeldWithFreePart(sale.productId);
      Pay("BuyFreeProduct");
      EXPECT_EQ(Held(), expected);
    }
    EXPECT_EQ(Offer(), "") << sale.productId;
    EXPECT_NE(player.NonShopPackQueueIndex(), sale.pack) << sale.productId;
  }
  EXPECT_EQ(UnfinishedPurchases(), 0);
}

TEST_F(SpecialOffersTest, TheQueueWalksItsWindowsChargesAndRecharges) {
  StartAtPack(0);
  EXPECT_EQ(Offer(), "BeginnerPackDialog");
  // The window lasts 48 hours: after 47 and the seconds played, 0h 59m is left. The next hour
  // closes it, and pack 0 leaves the saved list.
  RestartAfter(47h);
  EXPECT_EQ(Offer(), "BeginnerPackDialog");
  EXPECT_TRUE(Look().Find("0h 59m"));
  RestartAfter(1h);
  EXPECT_EQ(Offer(), "OnePlusOneWordySalePaidPackDialog");
  EXPECT_FALSE(CanPress("BuyFreeProduct"));
  EXPECT_THAT(*Resolve<UserData>().NonShopPackIndexes(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

  RestartAfter(48h);
  JoinSegment();
  // The pack has two charges. The first purchase leaves 1/2 and blocks both the product already
  // bought and the full offer; the second uses the pack up.
  ExpectToBuy("BuyProduct2", HintBucket2);
  Pay("ShowOffer");
  EXPECT_TRUE(Look().Find("Available: 1/2"));
  EXPECT_FALSE(CanPress("BuyProduct2") || CanPress("BuyFullOffer"));
  ExpectToBuy("BuyProduct3", HintBucket3);
  EXPECT_FALSE(CanPress("ShowOffer"));

  // The recharge takes 12 hours: nothing is offered after 11, and the next pack after one more.
  RestartAfter(11h);
  EXPECT_EQ(Offer(), "");
  RestartAfter(1h);
  EXPECT_EQ(Offer(), "PerfectPackDialog");
}

TEST_F(SpecialOffersTest, AFreePartOutlivesAKillAndItsPacksWindow) {
  StartAtPack(1);
  const Holdings paid = HeldWith(WordySale);
  PayAndDie("BuyFullOffer");
  StartAgain();
  EXPECT_EQ(Held(), paid);
  EXPECT_TRUE(CanPress("BuyFreeProduct"));

  // The free button is not pressed before the window closes, so the start after 48 hours has to
  // grant the free part itself.
  const Holdings whole = HeldWithFreePart(WordySale);
  RestartAfter(48h);
  EXPECT_EQ(Held(), whole);
  EXPECT_EQ(Offer(), "ChooseOneHintBucketPackDialog");
}

TEST_F(SpecialOffersTest, ASavedQueueThatNoLongerFitsIsRebuilt) {
  StartAtPack(12);
  EXPECT_EQ(Offer(), "BeginnerPackDialog");
  // The list has no pack 1, yet pack 1 comes next, so the queue was rebuilt and not followed.
  Resolve<UserData>().SetNonShopPackIndexes({0, 9});
  RestartAfter(48h);
  EXPECT_EQ(Offer(), "OnePlusOneWordySalePaidPackDialog");
}

TEST_F(SpecialOffersTest, ANewPlayerSeesNoneBeforeTheMagnifiersIntroduction) {
  StartAtLevel(3, R"({"is_magnifier_booster_tutorial_shown": false})");
  Wait(2s);
  EXPECT_THAT(CloseOffers(), IsEmpty());
  EXPECT_FALSE(CanPress("ShowOffer"));

  Resolve<UserData>().SetMagnifierBoosterTutorialShown();
  Resolve<ISpecialOffersService>().TryShowBeginnerOffer().Forget();
  EXPECT_THAT(CloseOffers(), ElementsAre("BeginnerPackDialog"));
  EXPECT_TRUE(CanPress("ShowOffer"));
}

TEST_F(SpecialOffersTest, AStartShowsEveryDueDealInTurnAndTheCatalogueKeepsThemFew) {
  const auto closeAll = [&] {
    std::vector<std::string> offers;
    for (; !Offer().empty(); Wait(1s)) {
      const auto screens = Look().screens;
      // Unlike CloseOffers, this also catches a second pack dialog lying beneath the top one.
      EXPECT_EQ(
          std::ranges::count_if(screens, [](const std::string& screen) { return screen.ends_with("PackDialog"); }), 1);
      offers.push_back(Offer());
      Press("Close");
    }
    return offers;
  };
  const auto deals = [](const std::vector<std::string>& offers) {
    return std::ranges::count_if(offers, [](const std::string& offer) { return offer.starts_with("BestDeals"); });
  };
  StartAtLevel(50);
  Wait(1.5s);
  EXPECT_THAT(closeAll(), ElementsAre("BeginnerPackDialog", "BestDealsFlashSalePackDialog", "BestDealsNoAdsPackDialog",
                                      "BestDealsSecretTreasurePackDialog"));

  // Ten levels a day: no start has more than one.
  int shown = 0;
  for (int level = 60; level <= 150; level += 10) {
    // RestartAfter does not fit here, as the new level has to be saved between quitting and
    // starting.
    Quit();
    options.now += 24h;
    SavePlayerAtLevel(level);
    StartAgain();
    const auto offers = closeAll();
    EXPECT_LE(deals(offers), 1) << "at level " << level;
    shown += static_cast<int>(deals(offers));
  }
  EXPECT_EQ(shown, 5);
}

// A deal that the segment sells under an id that the catalogue does not hold could not be bought: it is not shown.
TEST_F(SpecialOffersTest, ADealIsShownOnlyWhenTheCatalogueHoldsBothItsIds) {
  TestBackend backend;
  options.settingsFile = backend.WriteSettings(folders);
  // Only the flash sale gets an unknown id. The secret treasure has no entry at all and is still
  // shown.
  backend.SetConfigs(
      fmt::format(R"({{"inapp_segmentation": {{"_flashsale": "{}.gone", "_noads": "{}"}}}})", FlashSale, NoAds));
  StartAtLevel(50);
  Wait(1.5s);
  EXPECT_THAT(CloseOffers(),
              ElementsAre("BeginnerPackDialog", "BestDealsNoAdsPackDialog", "BestDealsSecretTreasurePackDialog"));
  Quit();  // before the backend goes
}

TEST_F(SpecialOffersTest, AnOfferThatHasRunOutStaysGoneWhenTheClockIsSetBack) {
  StartAtPack(0);
  EXPECT_EQ(Offer(), "BeginnerPackDialog");
  Wait(1s);
  EXPECT_TRUE(Look().Find("47h 59m"));
  Press("Close");
  WaitUntil([&] { return CanPress("ShowOffer"); }, "the offer's button");

  Do("clock 180000");  // fifty hours on, and the window has closed
  Wait(1s);
  EXPECT_FALSE(CanPress("ShowOffer"));
  // 2592000 seconds are 720 hours, so the clock now stands 670 hours before the offer opened.
  Do("clock -2592000");  // a month back
  Wait(1s);
  EXPECT_FALSE(CanPress("ShowOffer"));
  RestartAfter(0h);
  EXPECT_EQ(Offer(), "OnePlusOneWordySalePaidPackDialog");
  Wait(1s);
  EXPECT_TRUE(Look().Find("47h 59m"));
  // 720 + 48 hours, less the seconds played, would show if the second window still began at the
  // time before the clock was set back.
  EXPECT_FALSE(Look().Find("767h 59m"));
}

TEST_F(SpecialOffersTest, TheBackKeyClosesAnOfferAndLeavesTheLevelBeneathAlone) {
  StartAtPack(0);
  Back();
  EnterLevel();
  Resolve<ISpecialOffersService>().TryShowInGameSpecialOffer().Forget();
  Wait(0.5s);
  // Drops the events so far, so that the count below covers only the two back presses that follow
  // at once.
  Events();
  Back();
  Back();
  Wait(1s);
  EXPECT_THAT(Look().screens, ElementsAre("GameplayUi"));
  EXPECT_EQ(Events("appsflyer").size(), 1) << "one click on the close button";
}

TEST_F(SpecialOffersTest, TheInGameOfferSellsItsBestBannerOnceARun) {
  StartAtLevel(30);
  Wait(1.5s);
  CloseOffers();
  const auto offer = [&] { return Resolve<ISpecialOffersService>().TryShowInGameSpecialOffer(); };
  offer().Forget();
  EXPECT_THAT(CloseOffers(), ElementsAre("NoAdsPackDialog"));
  // A second call in the same run gives false. A restart lifts that limit, but not once NoAdsPack
  // is bought.
  EXPECT_FALSE(offer().Result());

  RestartAfter(1h);
  CloseOffers();
  offer().Forget();
  ExpectToBuy("OnBuyPress", NoAdsPack);
  EXPECT_FALSE(CanPress("OnButtonClick"));
  RestartAfter(1h);
  EXPECT_FALSE(offer().Result());
}

}  // namespace
}  // namespace mornetta
