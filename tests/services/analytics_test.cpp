/*
 * Checks which analytics events reach which destination, and with what parameters and value forms.
 * The fixture launches an engine with patched assets, short level sequences and two stub services,
 * then sets the saved indices that the events report. A test calls a sender, and Sent() folds the
 * recorded events into one line to compare with a literal, so names, parameter order and value
 * types are checked at once. Sends and Sent() go in pairs, because the name and parameters come
 * from the first recorded event alone.
 */
#include <functional>

#include "engine/locale/text.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/app_services.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/storage/device_data.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/levels/level_database.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/level_sequence.hpp"
#include "services/analytics/senders.hpp"
#include "services/analytics/ua_service.hpp"
#include "services/module_settings.hpp"
#include "services/sdk_fixture.hpp"

namespace mornetta {
namespace {

using namespace testing;
using namespace AnalyticsLiteral;

// Fixed figures that let the expected numbers be worked out by hand. Seven completed levels make
// the next one level_num=#8, and level index 5 gives postcard element 5 - 5 = 0, in a postcard of
// size 6 with 2 solved.
struct RunningEvent final : IPeriodicEventFigures {
  int CompletedLevelsCount() const override { return 7; }
  std::optional<Postcard> PostcardOf(int index) const override { return Postcard{"harbour", index - 5, 6, 2}; }
};

// The day count is a public field that the milestone test changes between calls. BuildVersion
// returns a reference, so the string has to be a member.
struct Profile final : IPlayerProfileService {
  void Initialize() override {}
  int BuildNumber() const override { return 0; }
  const std::string& BuildVersion() const override { return version; }
  int DaysInGame() const override { return days; }

  std::string version;
  int days = 0;
};

// The player is at main index 4, a hard level, and at rare index 1, past the end of the rare levels.
class AnalyticsTest : public SdkTest {
 protected:
  // Assets are patched before Launch(), and the indices are set after it because UserData comes
  // from the container. Launching in this constructor matters: while a base constructor runs, a
  // virtual call would not reach the Prepare override below.
  AnalyticsTest() {
    folders.PatchAsset("config/levels.json", R"({"hard_levels_enabled": true})");
    // These add up to 1 + 2 + 4 = 7, the hints_amount=#7 of the level events. Every subset of the
    // three has its own sum, so a wrong total tells which booster was left out.
    folders.PatchAsset("config/boosters.json",
                       R"({"show_random_syllable_initial": 1, "magnifier_initial": 2, "fireworks_initial": 4})");
    Launch();
    // The events report indices plus one: main index 4 becomes level_order=#5 and rare index 1
    // becomes level_order_rare=#2.
    Get<UserData>().SetLevelIndex(4);
    Get<UserData>().IncrementRareLevelIndex();
  }

  void Prepare(Container& container) override {
    const auto bindSequence = [&](LevelType type, std::vector<LevelSequenceEntry> entries) {
      container.BindInstance(std::make_shared<LevelSequence>("", type, LevelRecycleMethod::RoundRobin,
                                                             LevelSequenceRemoteConfigData{std::move(entries)}));
    };
    // The true flag marks "e" as hard, and it sits at main index 4. The events for "p", "y" and
    // "r" expect is_hard=False.
    bindSequence(LevelType::Standard, {{"a"}, {"b"}, {"c"}, {"d"}, {"e", true}});
    bindSequence(LevelType::Rare, {{"r"}});
    bindSequence(LevelType::DailyChallenge, {{"x"}, {"y"}});
    container.Bind<EnergyConfig>();
    container.Bind<LocalizationConfig>();
    container.Bind<LocalizationService>().As<ILocalizationService>();
    container.Bind<DeviceData>();
    container.Bind<LevelDatabase>();
    container.Bind<LevelProvider>();
    container.Bind<RunningEvent>().As<IPeriodicEventFigures>();
    // AlsoAs keeps the type itself resolvable next to its interface, which Get<Profile>() and
    // Get<PlayerAnalytics>() below need.
    container.Bind<Profile>().AlsoAs<IPlayerProfileService>();
    container.Bind<GamePlayAnalytics>();
    container.Bind<PlayerAnalytics>().AlsoAs<IPlayerAnalytics>();
    container.Bind<PurchaseAnalytics>();
    container.Bind<UAService>();
  }

  // "<destinations> <name> key=value ...", with the values as the first destination got them and numbers marked '#'.
  std::string Sent() {
    // Events() has to hand over just what was recorded since the last call, since the tests expect
    // each new event in events[0].
    const auto events = Events();
    if (events.empty()) return "";
    std::string line;
    for (const auto& event : events) line += event.At("destination").AsText() + " ";
    line += events[0].At("name").AsText();
    for (const auto& [key, value] : events[0].At("params").Members()) {
      // The mark exposes a number sent as text: postcard_element_number=0 is text, level_order=#5
      // is a number.
      line += " " + key + "=" + (value.IsText() ? value.AsText() : "#" + value.Compact());
    }
    return ReplaceAll(line, "firebase appsflyer ", "all ");
  }
};

// Takes the level senders through different level types. level_order stays 5 and level_cum_num 13
// whatever the type, as they follow saved progress; 13 agrees with 4 main, 1 rare and 7 event
// levels done, plus one. level_num does depend on the type: 5, 8 and 1.
TEST_F(AnalyticsTest, LevelEventsDescribeTheLevelAndThePlayer) {
  auto& game = Get<GamePlayAnalytics>();
  game.SendStartLevel({StartLevelPlacement::main, "e", LevelType::Standard, "1.2", 4});
  EXPECT_EQ(
      Sent(),
      "all g_start_level locale_name=en level_order=#5 level_num=#5 level_cum_num=#13 level_type=standard "
      "postcard_name= postcard_element_number= postcards_solved= postcard_size= is_fake=False is_hard=True "
      "level_id=e level_status=new hints_amount=#7 balance_id=e placement=main ads_removed=false balance_version=1.2");

  Prefs().SetInt("ads_removed", 1);
  game.SendStartLevel({StartLevelPlacement::continue_, "p", LevelType::PeriodicEvent, "1.2", 5});
  EXPECT_EQ(
      Sent(),
      "all g_start_level locale_name=en level_order=#5 level_num=#8 level_cum_num=#13 level_type=postcard "
      "postcard_name=harbour postcard_element_number=0 postcards_solved=2 postcard_size=6 is_fake=False is_hard=False "
      "level_id=p level_status=continue hints_amount=#7 balance_id=p placement=continue ads_removed=true "
      "balance_version=1.2");

  // The numbers all differ, so swapped fields would show: 1 mistake, 2 shuffles, 33 seconds, 4
  // objects, progress 50 and 6 magnifiers. Boosters missing from the list are reported as 0.
  const LevelFinishedResult result{"y", LevelType::DailyChallenge, 1, 2, 33, 4, 50, {{BoosterName::magnifier, 6}}};
  game.SendLevelFinish({result, FinishLevelResult::no_moves, StartLevelPlacement::restart, "1.2"});
  EXPECT_EQ(Sent(),
            "all g_finish_level locale_name=en level_order=#5 level_num=#1 level_cum_num=#13 level_type=dc "
            "postcard_name= postcard_element_number= hint_1_use=#0 hint_2_use=#6 hint_3_use=#0 mistakes_done=#1 "
            "shuffles_count=#2 is_fake=True is_hard=False result=no_moves balance_id=y level_id=y level_status=restart "
            "hints_amount=#7 sec_count=#33 ads_removed=true object_completed=#4 progress=#50 balance_version=1.2");

  game.SendBoosterUsed({BoosterName::magnifier, LevelType::DailyChallenge, "y"});
  EXPECT_EQ(Sent(),
            "all booster_used level_order=#5 level_cum_num=#13 level_type=dc postcard_name= postcard_element_number= "
            "is_fake=False is_hard=False type=#3 balance_id=y level_id=y ads_removed=true");
  game.SendSecondChanceAction({SecondChancePopupAction::restart, LevelType::Rare, "r"});
  EXPECT_EQ(Sent(),
            "all g_second_chance_action level_order=#5 level_cum_num=#13 level_type=rare postcard_name= "
            "postcard_element_number= action=restart is_fake=True is_hard=False balance_id=r ads_removed=true");
  game.SendGameContinue({LevelType::Rare, "r"});
  EXPECT_EQ(Sent(), "all g_game_continue level_order=#5 level_cum_num=#13 level_type=rare is_fake=True balance_id=r");
}

TEST_F(AnalyticsTest, ALevelLostWithTooLittleEnergySaysSo) {
  // With a price of 3, failing at energy 2 adds the reason, while failing at exactly 3 does not,
  // and neither does a win at 2. The level test above leaves this config alone and gets no energy
  // parameters.
  Get<EnergyConfig>().UpdateData({.IsEnabled = true, .SubmitPrice = 3, .MaxEnergy = 9});
  const auto finish = [this](int energy, FinishLevelResult result) {
    Get<DeviceData>().UpdateEnergy(energy);
    Get<GamePlayAnalytics>().SendLevelFinish({.FinishLevelResult = result});
    return Sent();
  };
  EXPECT_THAT(finish(2, FinishLevelResult::fail), EndsWith(" energy_amount=#2 reason=no_energy"));
  EXPECT_THAT(finish(2, FinishLevelResult::win), EndsWith(" energy_amount=#2"));
  EXPECT_THAT(finish(3, FinishLevelResult::fail), EndsWith(" energy_amount=#3"));
}

TEST_F(AnalyticsTest, TheRestOfTheCatalogueHasItsNamesParametersAndDestinations) {
  auto& game = Get<GamePlayAnalytics>();
  auto& player = Get<PlayerAnalytics>();
  auto& shop = Get<PurchaseAnalytics>();
  // The price goes in with a decimal comma and is expected with a point. The commas in the content
  // stay, because that text is not a number.
  const TryPurchaseParams product{"pack", PurchasePlacementType::popup, "EUR", "1,50", "sale", "coins:5,hints:2"};
  const std::string productText =
      "type=popup af_content_id=pack currency=EUR price=1.50 promo=sale content=coins:5,hints:2";
  const OfferShowParams offer{product, SpecialOfferPlacement::in_game};

  // The lambdas hold references to the locals above, so the table must not outlive them. Where an
  // argument is {}, the expected text shows the default, such as win or icon. The rate-us rows
  // take level_order=#10 from their argument 9, not from the saved index 4.
  const std::vector<std::pair<std::function<void()>, std::string>> catalogue{
      {[&] { game.SendTutorialStep({TutorialPlacement::settings, 2, 9}); },
       "all g_tutorial_step step_order=#2 placement=settings sec_count=#9"},
      {[&] {
         game.SendPopupShow({NoEnergyPopupPlacement::gameplay, NoEnergyPopupTrigger::info_button, "p", true, "f"});
       },
       "all g_popup_show placement=gameplay trigger=info_button popup_name=p auto_open=True feature=f"},
      {[&] {
         game.SendPopupClick({{}, NoEnergyPopupTrigger::n_try_suggest, NoEnergyPopupAction::ad_rewared, false, "f"});
       },
       "all g_popup_click placement=win trigger=n_try_suggest action=ad_rewared auto_open=False feature=f"},
      {[&] { game.SendSkipRareLevel(); }, "all skip_rare_level level_order_rare=#2"},
      {[&] {
         game.SendRewardCollectedEvent({true, PurchaseRewardPlacement::ad_reward, "c", PurchaseCollectType::coins});
       },
       "appsflyer g_item_collected is_free=True placement=ad_reward content=c collected_type=coins"},
      {[&] { game.SendRareCategoryShown({RareCategoryShowAction::skip}); },
       "all g_rareCategory_show level_order=#5 level_order_rare=#2 action=skip"},
      {[&] { player.SendAppLogin({"7", "c", "organic", "s", "u", "es"}); },
       "all app_login locale_name=es segmentTitle=s campaign=c trafic_type=organic ab_test_id=7 user_id=u "
       "environment=prod"},
      {[&] { player.SendRateUsShown({LevelType::Rare, 9}); },
       "all g_rateus_shown level_order=#10 level_order_rare=#2 level_type=rare ads_removed=false"},
      {[&] { player.SendRateUsViewed({true, LevelType::Rare, 9}); },
       "all g_rateus_viewed level_order=#10 level_order_rare=#2 level_type=rare ads_removed=false action=True"},
      {[&] { shop.SendNoAdsClick({NoAdsClickPlacement::settings}); }, "all no_ads_click placement=settings"},
      {[&] { shop.SendNoAdsPopupShown({}); }, "all no_ads_popup_show action=cancel placement=main"},
      {[&] { shop.SendRestorePurchase(); }, "all restore_purchase"},
      {[&] { shop.SendRestorePurchasePopup({RestorePurchasePopupStatus::error}); },
       "all restore_purchase_popup status=error"},
      {[&] { shop.SendShopOpenEvent({OpenShopPlacement::hint_buy}); }, "appsflyer iap_store_open placement=hint_buy"},
      {[&] {
         shop.SendShopPurchaseEvent({"pack", {}, "EUR", 2, 4.99, "unsent", SpecialOfferPlacement::store, "sale", "c"});
       },
       "appsflyer iap_buy_complete af_content_id=pack type=icon af_currency=EUR af_quantity=2 af_revenue=4.99 "
       "placement=store promo=sale content=c"},
      {[&] { shop.SendShopClosedEvent(); }, "all iap_store_close"},
      {[&] { shop.SendTryPurchaseEvent(product); }, "appsflyer iap_buy_try " + productText},
      {[&] { shop.SendFailPurchaseEvent({product, "why"}); }, "appsflyer iap_buy_fail reason=why " + productText},
      {[&] { shop.SendOfferShowEvent(offer); }, "appsflyer iap_offer_show placement=in_game " + productText},
      {[&] { shop.SendOfferClickEvent({offer, SpecialOfferAction::close}); },
       "appsflyer iap_offer_click action=close placement=in_game " + productText},
      {[&] { shop.SendAfPurchase({"EUR", "pack", 4.99, 1}); },
       "all af_purchase af_currency=EUR af_content_id=pack af_revenue=4.99 af_quantity=#1"},
  };
  std::size_t signals = 0;
  // One signal is expected per send, not per destination: a row marked "all" reaches two
  // destinations and still counts once.
  const auto counting = Get<SignalBus>().Subscribe<EventSent>([&signals] { ++signals; });
  for (const auto& [send, expected] : catalogue) {
    send();
    EXPECT_EQ(Sent(), expected);
  }
  EXPECT_EQ(signals, catalogue.size());
}

// The day limits overlap: day 0 counts for d0, d3 and d7, day 3 for d3 and d7, and day 8 for none.
// Level 2 is no milestone, so it sends nothing even on day 0.
TEST_F(AnalyticsTest, MilestonesAreReportedInTheFirstWeek) {
  const auto finish = [this](int day, int level) {
    Get<Profile>().days = day;
    Get<UAService>().SendUaFinishLevelAnalyticEvent(level);
    auto names = EventNames();
    // Drops the second copy of each event, so that cutting the firebase prefix leaves short names
    // such as 10_d0.
    std::erase_if(names, [](const auto& name) { return name.starts_with("appsflyer"); });
    return ReplaceAll(Join(names, " "), "firebase ua_finish_level_", "");
  };
  EXPECT_EQ(finish(0, 10), "10_d0 10_d3 10_d7");
  EXPECT_EQ(finish(3, 300), "300_d3 300_d7");
  EXPECT_EQ(finish(8, 10), "");
  EXPECT_EQ(finish(0, 2), "");

  for (const int day : {0, 1}) {
    Get<Profile>().days = day;
    Get<UAService>().Initialize();
    const auto runMinutes = [this](int minutes) {
      // A minute is 600 frames of 100 ms. The first 59 stay silent and two more cross the hour, on
      // day 0 only. A repeated event would add its destinations to the line and break the match.
      for (int frame = 0; frame < minutes * 600; ++frame) engine->RunFrame(100ms);
      return Sent();
    };
    EXPECT_EQ(runMinutes(59), "");
    EXPECT_EQ(runMinutes(2), day == 0 ? "all ua_playtime_more_60_min" : "");
  }
  EXPECT_EQ(Prefs().GetInt("FIRST_LAUNCH"), 1);
}

TEST_F(AnalyticsTest, EachDestinationGetsValuesInItsOwnForm) {
  // Spanish writes decimals with a comma, so the expected 1.25 shows that numbers are sent with a
  // point in this locale too.
  Launch({.locale = "es"});
  using enum AnalyticsType;
  const std::vector<std::tuple<AnalyticsType, AnalyticsValue, std::string>> cases{
      {Firebase | InHouse, 0.1F, "firebase e value=#0.10000000149011612"},
      {Firebase, {}, "firebase e value=NULL"},
      {InHouse, 1, ""},
      {Appsflyer, 1.25, "appsflyer e value=1.25"},
      {Appsflyer, Decimal{0.00005}, "appsflyer e value=0.00005"},
      {Appsflyer, 1000, "appsflyer e value=1000"},
      {Appsflyer, " -1\u00A0234,50 kr", "appsflyer e value=-1234.50"},
      {Appsflyer, "1,5E-3", "appsflyer e value=0.0015"},
      {Appsflyer, "1,5e+2", "appsflyer e value=150"},
      {Appsflyer, "a,e", "appsflyer e value=a,e"},
      {Appsflyer, "1,2,3", "appsflyer e value=1,2,3"},
      {Appsflyer, {}, "appsflyer e value="},
      {Facebook, 0.01, "facebook e"},
      {Facebook, "much", ""},
      {Facebook, {}, ""},
  };
  for (const auto& [destinations, value, expected] : cases) {
    Get<IAnalyticsService>().SendEvent("e", {{"value", value}}, destinations);
    EXPECT_EQ(Sent(), expected);
  }
}

TEST_F(AnalyticsTest, ObserversHearOfEventsOnlyWhenTheSettingIsOn) {
  std::vector<std::string> heard;
  // Subscribed once, before both sends, so the setting has to be read at the time of sending.
  const auto observing = Get<IAnalyticsEventInfoInvoker>().EventInvoked.Subscribe(
      [&heard](const AnalyticEventInfo& info) { heard.push_back(ParametersToJson(info.Parameters).Compact()); });
  for (const std::string key : {"off", "on"}) {
    Get<AnalyticsCoreSettings>().invokedEventInfo = key == "on";
    EventParams event("built");
    event.Add(key, 1);
    // A key added twice keeps its first value, hence the 1 in the expected text.
    event.Add(key, 2);
    Get<IAnalyticsService>().SendEvent(std::move(event), AnalyticsType::All);
  }
  EXPECT_THAT(heard, ElementsAre(R"({"on":1})"));
}

}  // namespace
}  // namespace mornetta
