/*
 * Checks the shop's catalogue and the records a player saves about it. Configurations are filled
 * from JSON or loaded as shipped, then asked for items, level bands, prices and segment products.
 * The saved data is tested against a clock that the test moves by hand, since delays and deal
 * timers are measured from stored times.
 */
#include <string>

#include <gmock/gmock.h>

#include "commerce/offers/special_offers_config.hpp"
#include "commerce/shop/processors.hpp"
#include "commerce/shop/shop_config.hpp"
#include "commerce/shop/shop_item_views.hpp"
#include "commerce/shop/shop_service.hpp"
#include "commerce/store/in_app_segmentation_config.hpp"
#include "commerce/store/package_names.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/util/value_extensions.hpp"
#include "support/numbered_segment.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

TEST(Catalogue, BuildsItemsFromTheirFormsAndSharesTheStorePrice) {
  ShopConfig config;
  OverlayJson(R"({"items": [{"product_id": "a", "no_ads": true, "coins": 100, "closed_marker": true,
      "boosters": [{"booster": "fireworks", "count": 0}, {"booster": "magnifier", "count": 1}]},
      {"product_id": "b", "ads_price": true}]})",
              config);

  // This is a copy of the item, yet its store price is shared with the catalogue: the 3 written
  // through the copy is read back through FindItem. The fireworks, with a count of 0, are left out
  // of the reward text, whose odd spacing is part of the expected form.
  const auto item = config.ShopItems().front();
  EXPECT_EQ(ShopService::GetRewardContent(item.Rewards),
            R"([  {    "Reward": "1",    "Type": "no_ads"  },  {    "Reward": "100",    "Type": "coins"  },)"
            R"(  {    "Reward": "1",    "Type": "magnifier"  }])");
  EXPECT_TRUE(item.HasCondition<ClosedMarker>());
  EXPECT_EQ(item.Conditions.size(), 1);
  item.StorePrice()->PriceData.Price = 3;
  EXPECT_EQ(config.FindItem("a")->StorePrice()->PriceData.Price, 3);
  // Item b is paid for by watching an advert, so it is not among the products for the store.
  EXPECT_THAT(config.StoreProducts(), testing::ElementsAre(testing::Field(&ProductData::ProductId, "a")));

  EXPECT_THROW(OverlayJson(R"({"items": [{"discount": 1}]})", config), FormatException);
}

TEST(Catalogue, ShipsEveryProductThatASegmentOrAnOfferCanName) {
  TestEngine engine;
  const auto shop = LoadConfig<ShopConfig>();
  InAppSegmentationConfig segments;
  segments.UpdateData(NumberedSegment());
  // Segments 0 to 34 must each lead to a product that the shipped shop has. A new segment product
  // without a shop item fails here, and the number tells which one.
  for (int number = 0; number < 35; ++number) {
    EXPECT_TRUE(shop->FindItem(segments.GetBaseProductId("segment." + std::to_string(number)))) << number;
  }

  const auto offers = LoadConfig<SpecialOffersConfig>();
  for (const auto& pack : offers->NonOfferPackConfigs) EXPECT_TRUE(shop->FindItem(pack->ProductId)) << pack->ProductId;
}

TEST(Catalogue, LevelsFallIntoBands) {
  LevelTimerCondition timer;
  EXPECT_EQ(timer.BandOf(7), std::nullopt);
  timer.LevelsToOpen = {5, 10, 20};
  EXPECT_EQ(timer.BandOf(4), std::nullopt);
  // A level belongs to the highest opening level that it has reached: 9 still counts as 5, 10
  // starts the next band, and 25 stays in the last one. Below the first opening level, or with no
  // levels set, there is no band.
  for (const auto& [level, band] : {std::pair{5, 5}, {9, 5}, {10, 10}, {25, 20}}) EXPECT_EQ(timer.BandOf(level), band);
}

TEST(Catalogue, PricesAndCountdownsRead) {
  TestEngine engine;
  PurchasePrice price;
  price.PriceData = {.Currency = "USD", .Price = 3};
  // A tenth of a percent is too little to show a struck-out price. At 0.25 the full price is
  // worked back from the price paid: 3 / (1 - 0.25) = 4.
  price.Discount = 0.001F;
  EXPECT_EQ(price.Text(), "USD 3.00");
  EXPECT_EQ(price.FullPriceText(), std::nullopt);
  price.Discount = 0.25F;
  EXPECT_EQ(price.FullPriceText(), "USD 4.00");
  EXPECT_EQ(price.DiscountPercent(), 25);

  // The two largest units are shown and the rest is cut, never rounded up: 3599 s is 59 min 59 s
  // and reads 59m.
  for (const auto& [left, text] :
       {std::pair<TimeSpan, std::string>{26h + 59min, "1d 02h"}, {5h + 7min, "5h 07m"}, {3599s, "59m"}, {30s, "0m"}}) {
    EXPECT_EQ(TimerView::Format(left), text);
  }
}

TEST(Segmentation, MapsBothWaysAndLeavesTheRestAlone) {
  InAppSegmentationConfig config;
  // Two base products share the alternative x. Going forward both give x, but the way back can
  // name just one of them, and the 250 coins win.
  config.UpdateData(
      FromFieldJson<InAppSegmentationConfigData>(R"({"_coins250": "x", "_coins650": "x", "_noads": ""})"));

  EXPECT_EQ(config.GetFinalProductId(PackageNames::Coins650), "x");
  EXPECT_EQ(config.GetAlternativeProductId(PackageNames::Coins650), "x");
  EXPECT_EQ(config.GetAlternativeProductId("x"), PackageNames::Coins250);
  EXPECT_EQ(config.GetFinalProductId(PackageNames::NoAds), PackageNames::NoAds);
  EXPECT_EQ(config.GetAlternativeProductId("unknown"), "unknown");
}

TEST(ShopData, KeepsItsSavedForm) {
  const std::string saved = R"({"DelayAfterUseConditions":[{"ProductId":"a","LastShown":"2026-03-07T12:00:00.000"}],)"
                            R"("NonConsumableConditions":[{"ProductId":"b","IsBought":true}],)"
                            R"("UniqRewardConditions":[{"ProductId":"c","RewardType":"r"}],)"
                            R"("OpenLevelCloseTimerConditions":[{"ProductId":"d","StartTime":"t","OpenOnLevels":[5]}],)"
                            R"("ClosedMarkerConditions":[{"ProductId":"e"}],"PurchaseCount":2,)"
                            R"("InAppRevenue":[{"Currency":"USD","Price":1.5}]})";
  // Reading and writing again must give the same text, so a field that is renamed, respelled or
  // moved breaks this test before it breaks the players' saves.
  EXPECT_EQ(ToFieldJson(FromFieldJson<ShopData>(saved)), saved);
}

// A clock set back leaves the last showing of the free coins, and the start of a deal's timer, ahead of the clock: each
// counts as now, so that neither waits longer than its own length.
TEST(ShopData, ATimeAheadOfTheClockCountsAsNow) {
  TestEngine engine;
  ShopData data;
  const std::string ahead = DateTime::Now().AddDays(1).ToString(StringExtensions::kDateTimePattern);
  data.DelayAfterUseConditions.push_back({{"coins"}, ahead});
  data.OpenLevelCloseTimerConditions.push_back({{"deal"}, ahead, {1}});
  EXPECT_FALSE(data.IsDelayOver("coins", 3600));
  EXPECT_TRUE(data.IsTimerActive("deal", 3600));
  // The stored time is still almost 23 hours ahead here. The hour can have passed only because the
  // first two checks settled the start at the moment they were made; a start taken anew at each
  // check would never run out.
  engine.clock.Advance(1h + 1s);
  EXPECT_TRUE(data.IsDelayOver("coins", 3600));
  EXPECT_FALSE(data.IsTimerActive("deal", 3600));
}

// A deal runs its hours from the band that opened it: a band that opens while it runs is added, and starts nothing.
TEST(ShopData, ABandThatOpensWhileADealRunsLeavesItsTimerAlone) {
  TestEngine engine;
  SignalBus bus;
  const BoosterConfig boosters;
  const LevelsConfig levels;
  UserData player(bus, boosters, levels, PathService());
  FilePersistenceHandler handler("shop_data.sav");
  ShopData data;
  LevelTimerOnActiveProcessor processor(player);
  // Process is given no data of its own: it writes to the data handed over here, so this has to
  // come first.
  processor.Initialize(handler, data);
  LevelTimerCondition timer;
  timer.DurationSeconds = 3600;
  timer.LevelsToOpen = {10, 20};
  const ShopItemData deal{.ProductId = "deal"};

  // Level indexes count from 0, so index 9 is level 10 and opens the first band, and index 19 is
  // level 20 and opens the second. At the end 1 h 1 s have passed since the first; had the second
  // restarted the timer, about half an hour would remain.
  player.SetLevelIndex(9);
  processor.Process(timer, deal);
  engine.clock.Advance(30min);
  player.SetLevelIndex(19);
  processor.Process(timer, deal);
  engine.clock.Advance(30min + 1s);
  EXPECT_THAT(data.OpenLevelCloseTimerConditions.at(0).OpenOnLevels, testing::ElementsAre(10, 20));
  EXPECT_FALSE(data.IsTimerActive("deal", 3600));
}

}  // namespace
}  // namespace mornetta
