/*
 * Runs the ad services against the sandbox SDK, with simulated frames and a clock that the tests
 * move by hand. StartAds sets the configuration and the level before it starts the services; then
 * a test asks for a video, an interstitial or a banner and looks at the open sheet, the result of
 * the task and the events sent. Faults are staged by changing the supply, the network or the sheet
 * mode, or by raising the SDK's signals directly. Events() hands over what was sent since the last
 * call, so some tests call it just to start from an empty list. A second Launch begins a new
 * session of the same player.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

#include "engine/scene/scene.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/config/ads_config.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/ports/features.hpp"
#include "platform/sandbox/sandbox_ads.hpp"
#include "platform/sandbox/sheets.hpp"
#include "services/ads/ads_service.hpp"
#include "services/ads/ads_session_tracker.hpp"
#include "services/ads/applovin_ads_service.hpp"
#include "services/ads/in_game_interstitial_timer.hpp"
#include "services/analytics/analytics_service.hpp"
#include "services/consent/consent_service.hpp"
#include "services/sdk_fixture.hpp"

namespace mornetta {
namespace {

using namespace testing;

// A destination that hears of every event and can be made to fail.
struct Witness final : IAnalyticsElement {
  void SendEvent(const std::string& name, const ParameterMap&, AnalyticsType) override {
    // Noted before the throw, so a send that fails is still on record.
    names.push_back(name);
    if (name == failsOn) throw IoException("The destination is broken.");
  }

  std::vector<std::string> names;
  std::string failsOn;
};

// Counts how often an in-game offer is asked for and reports each as shown; the rest of the
// interface does nothing.
struct CountedOffers final : ISpecialOffersService {
  Task<bool> TryShowInGameSpecialOffer() override { return TaskFromResult(++tries > 0); }
  void Initialize() override {}
  Task<bool> TryShowSpecialOffers() override { return TaskFromResult(false); }
  Task<bool> TryShowBeginnerOffer() override { return TaskFromResult(false); }
  bool IsStartSpecialOfferFlowCompleted() const override { return true; }
  const SpecialOfferPackConfig* GetActiveNonShopSpecialOfferPackConfig() const override { return nullptr; }
  void ShowCurrentSpecialOfferPopup() override {}

  int tries = 0;
};

class AdsTest : public SdkTest {
 protected:
  // Called here and not in a base constructor, because a virtual call reaches this class's Prepare
  // only once AdsTest itself is being constructed.
  AdsTest() { Launch(); }

  void Prepare(Container& container) override {
    container.Bind<AdsService>().As<IAds>();
    container.Bind<InGameInterstitialTimer>().Driven();
    // AlsoAs keeps the concrete type available next to the interface, so tests can read tries and
    // names through Get.
    container.Bind<CountedOffers>().AlsoAs<ISpecialOffersService>();
    container.Bind<Witness>().AlsoAs<IAnalyticsElement>();
  }

  void StartAds(int levelIndex = 3) {
    // The first two numbers are the level index from which interstitials are shown and the seconds
    // between two of them. They and the player's level must be in place before the services start.
    // The run afterwards gives the first ads time to load.
    Get<AdsConfig>().UpdateData({3, 180, 3});
    Get<UserData>().SetLevelIndex(levelIndex);
    Get<AdsInitializingService>().Init();
    Get<IAds>().Init();
    engine->Run(0.5s);
  }

  bool WatchVideo() {
    const bool paid = engine->Await(Get<IAds>().ShowRewardedVideoAsync(RewardedVideoPlacement::energy));
    // Leaves time for what follows the closing, such as the loading of the next video.
    engine->Run(0.2s);
    return paid;
  }
  bool ShowsInterstitial() {
    const auto show = Get<IAds>().ShowInterstitialAsync(InterstitialPlacement::start);
    // The sheet opens a frame or so after the request, so it is looked for before the show is
    // awaited; afterwards it would be closed again.
    engine->RunFrames(2);
    const bool shown = Sheet() == "interstitial";
    engine->Await(show);
    engine->Run(0.2s);
    return shown;
  }
  bool IsBannerShown() {
    engine->RunFrames();
    return CurrentScene().Root().Find("Banner") != nullptr;
  }
};

TEST_F(AdsTest, AWatchedVideoPaysAndIsReported) {
  StartAds();
  EXPECT_TRUE(WatchVideo());
  engine->Run(1s);

  // The level index 3 is reported as order 4, counted from one. The display number here is 1,
  // while rewarded_needed below still says 0: that event is sent with the number as it was before
  // this show.
  EXPECT_EQ(Get<SandboxAds>().customData, R"({"level_type":"standard","level_order":4,"level_id":"4",)"
                                          R"("placement":"energy","ad_display_id":1,"ad_placement_type":"reward"})");
  std::vector<std::string> events;
  for (const auto& event : Events()) events.push_back(event.Compact());
  EXPECT_THAT(
      events,
      ElementsAre(
          R"({"destination":"firebase","name":"rewarded_needed","params":{"placement":"energy","ad_format":"REWARDED",)"
          R"("ad_platform":"AppLovin","ad_source":"Sandbox","ad_unit_name":"test-rewarded-android","currency":"USD",)"
          R"("value":0.0202,"af_revenue":0.0202,"ad_display_id":0}})",
          R"({"destination":"firebase","name":"ad_revenue_paid","params":{"ad_platform":"AppLovin",)"
          R"("ad_unit_name":"test-rewarded-android","ad_format":"REWARDED","ad_source":"Sandbox","value":0.0202,)"
          R"("currency":"USD","af_revenue":0.0202}})",
          R"({"destination":"firebase","name":"ad_impression","params":{"ad_platform":"AppLovin","ad_source":"Sandbox",)"
          R"("ad_unit_name":"test-rewarded-android","ad_format":"REWARDED","value":0.0202,"currency":"USD"}})",
          R"({"destination":"facebook","name":"fb_mobile_purchase","params":{"fb_num_items":1,"fb_currency":"USD",)"
          R"("fb_content_type":"ads","fb_content_id":"REWARDED","value":0.0202},"value_to_sum":0.0202})",
          R"({"destination":"facebook","name":"AdImpression","params":{"fb_currency":"USD","value":0.0202},)"
          R"("value_to_sum":0.0202})"));
  // Sent three times for the first video and not at all after the relaunch below, so what has been
  // reported is remembered between sessions, as the display number is.
  EXPECT_EQ(std::ranges::count(Get<Witness>().names, "ad_first_ecpm"), 3);

  Launch();
  StartAds();
  WatchVideo();
  EXPECT_EQ(Events().at(0).At("params").At("ad_display_id").AsInt(), 1);
  EXPECT_THAT(Get<Witness>().names, Not(Contains("ad_first_ecpm")));
}

TEST_F(AdsTest, AVideoThatIsClosedEarlyOrFailsDoesNotPayAndTheNextOneLoads) {
  EXPECT_FALSE(WatchVideo()) << "before the SDK has started";
  EXPECT_THAT(EventNames(), IsEmpty());
  StartAds();

  Get<Sheets>().SetMode(SheetMode::Manual);
  const auto show = Get<IAds>().ShowRewardedVideoAsync(RewardedVideoPlacement::shop);
  engine->Run(4.8s);
  // While one video is open, a second request is turned down at once and does not disturb the
  // first.
  EXPECT_FALSE(engine->Await(Get<IAds>().ShowRewardedVideoAsync(RewardedVideoPlacement::shop))) << "a second request";
  engine->Tap(engine->Find("Close"));
  EXPECT_FALSE(engine->Await(show));
  engine->Run(0.2s);

  Get<Sheets>().SetMode(SheetMode::Accept);
  Get<SandboxAds>().supply = AdSupply::FailDisplay;
  EXPECT_FALSE(WatchVideo());
  Get<SandboxAds>().supply = AdSupply::Fill;
  // Pays only if another video was loaded after the early closing and after the failed display.
  EXPECT_TRUE(WatchVideo());
}

TEST_F(AdsTest, ARewardThatIsToldJustAfterTheClosingStillPays) {
  StartAds();
  const auto show = Get<IAds>().ShowRewardedVideoAsync(RewardedVideoPlacement::energy);
  // Both signals come in the same frame, in the awkward order. A service that settled the result
  // on Hidden alone would refuse the reward, and one that waited too long would fail the ASSERT
  // after two frames.
  Get<SandboxAds>().RewardedVideos().Hidden.Raise("");
  Get<SandboxAds>().RewardedVideos().RewardReceived.Raise("");
  engine->RunFrames(2);
  ASSERT_TRUE(show.IsCompleted());
  EXPECT_TRUE(show.Result());
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
  std::vector<long> gaps;
  Seconds last{};
  // Each entry is the time since the failure before it, in whole seconds; the first counts from
  // zero. The subscription lasts as long as the variable holds it.
  const auto failures = Get<SandboxAds>().RewardedVideos().LoadFailed.Subscribe(
      [&] { gaps.push_back(std::lround((Frames().Time() - std::exchange(last, Frames().Time())).count())); });
  engine->device.reachable = false;
  StartAds();
  // The waits double from 2 up to 64 and then stay there. The eight failures fall within 190
  // seconds and a ninth would come at 254, so 195 catches exactly these.
  engine->Run(195s);
  EXPECT_THAT(gaps, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));

  engine->device.reachable = true;
  // Runs past second 254, where the next attempt finds the network and succeeds.
  engine->Run(64s);
  gaps.clear();
  Get<SandboxAds>().supply = AdSupply::NoFill;
  EXPECT_TRUE(WatchVideo());
  engine->Run(3s);
  // The gap before the first failure depends on the run and is not compared. The 2 after it shows
  // that the success has set the wait back to its start.
  EXPECT_THAT(gaps, ElementsAre(_, 2));
}

TEST_F(AdsTest, InterstitialsKeepToTheLevelTheIntervalAndThePurchase) {
  StartAds(2);
  EXPECT_FALSE(ShowsInterstitial());
  Get<UserData>().SetLevelIndex(3);
  EXPECT_TRUE(ShowsInterstitial());

  // One second short of the interval of 180, then exactly on it, so the limit itself already
  // allows the next one.
  engine->clock.Advance(179s);
  EXPECT_FALSE(ShowsInterstitial()) << "counted from the end of the last one";
  engine->clock.Advance(1s);
  EXPECT_TRUE(ShowsInterstitial());

  // An hour puts the interval out of the question, so the refusal can only come from the removal
  // of ads. Rewarded videos are not part of that purchase and still pay.
  engine->clock.Advance(1h);
  Get<IAds>().SetAdsRemoved();
  EXPECT_FALSE(ShowsInterstitial());
  Get<IAds>().ShowBanner();
  EXPECT_FALSE(IsBannerShown());
  EXPECT_TRUE(WatchVideo());
}

TEST_F(AdsTest, TheBannerAppearsOnceLoadedAndOnlyWhileItIsWanted) {
  Get<SandboxAds>().supply = AdSupply::NoFill;
  StartAds(1);
  auto& ads = Get<IAds>();
  Get<UserData>().SetLevelIndex(2);
  // Asked for while nothing is loaded. The wish is remembered, and the banner appears by itself
  // when a retry succeeds; 3 seconds cover the first wait of 2.
  ads.ShowBanner();
  EXPECT_FALSE(IsBannerShown());

  Get<SandboxAds>().supply = AdSupply::Fill;
  engine->Run(3s);
  ASSERT_TRUE(IsBannerShown());
  EXPECT_EQ(engine->ScreenRect(engine->Find("Banner")), (Rect{0, 0, 540, 70}));
  ads.HideBanner();
  EXPECT_FALSE(IsBannerShown());

  // The banner is loaded by now, so it is the level that keeps it away.
  Get<UserData>().SetLevelIndex(1);
  ads.ShowBanner();
  EXPECT_FALSE(IsBannerShown());
}

TEST_F(AdsTest, AnInterstitialStandsInForAVideoOnlyAsConfigured) {
  struct Case {
    AdsElementsCompareConfig config;
    std::optional<double> videoRevenue;  // none: no video is ready
    std::vector<std::string> events;
  };
  // As the rows show, the first flag lets an interstitial replace a missing video, the second lets
  // it replace one that earns less, and the third adds the event that tells why. A video at 0.001
  // loses to the interstitial and one at 0.01 wins, but without the second flag even the cheap one
  // is shown.
  const std::vector<Case> cases{
      {{true, false, true}, {}, {"firebase inter_instead_rewarded", "firebase inter_needed"}},
      {{true, true, false}, {}, {"firebase inter_needed"}},
      {{false, true, true}, {}, {}},
      {{false, true, true}, 0.001, {"firebase inter_win_rewarded", "firebase inter_needed"}},
      {{true, true, true}, 0.01, {"firebase rewarded_needed"}},
      {{true, false, true}, 0.001, {"firebase rewarded_needed"}},
  };
  for (const auto& [config, videoRevenue, events] : cases) {
    Launch();
    StartAds();
    if (videoRevenue) {
      // Loaded is raised again with the wanted revenue, which takes the place of what the sandbox
      // reported.
      Get<SandboxAds>().RewardedVideos().Loaded.Raise("unit", AdInfo{.AdFormat = "REWARDED", .Revenue = *videoRevenue});
    } else {
      // Uses up the loaded video while no other can follow. The wait and the discarded Events()
      // clear away what this video reported, so that the comparison sees the next request alone.
      Get<SandboxAds>().supply = AdSupply::NoFill;
      WatchVideo();
      engine->Run(1s);
      Events();
    }
    Get<IAdsService>().SetAdvertisingSelectionConfig(config);
    const auto show = Get<IAds>().ShowRewardedVideoAsync(RewardedVideoPlacement::rare);
    // Read before the show is awaited, because an ad that runs to its end adds its revenue events
    // to the list.
    EXPECT_EQ(EventNames(), events);
    EXPECT_EQ(engine->Await(show), !events.empty());
  }
}

TEST_F(AdsTest, OnlyLeavingTheGameEndsTheAdsSession) {
  StartAds();
  int ends = 0;
  const auto counting = Get<AdsSessionTracker>().SessionEnd.Subscribe([&ends] { ++ends; });

  const auto show = Get<IAds>().ShowInterstitialAsync(InterstitialPlacement::winscreen);
  engine->Run(1s);
  // An ad takes the focus from the game as well, which must not pass for the player leaving.
  for (const auto input : {LifecycleInput::FocusLost, LifecycleInput::FocusGained}) engine->Send(input);
  engine->Await(show);
  EXPECT_EQ(ends, 0);

  engine->Send(LifecycleInput::FocusLost);
  // Leaving sends both signals, and together they count as one end.
  engine->Send(LifecycleInput::Paused);
  EXPECT_EQ(ends, 1);
}

TEST_F(AdsTest, AShowThatThrowsStillEndsTheAdsActiveState) {
  StartAds();
  int ends = 0;
  const auto counting = Get<AdsSessionTracker>().SessionEnd.Subscribe([&ends] { ++ends; });
  struct BrokenElement final : IAdsElement {
    // The type needs its namespace here, because inside the struct the plain name means the
    // method.
    explicit BrokenElement(mornetta::AdElementType elementType) : type(elementType) {}
    bool IsReady() const override { return true; }
    mornetta::AdElementType AdElementType() const override { return type; }
    const std::optional<mornetta::AdElementInfo>& AdElementInfo() const override { return info; }
    Task<bool> ShowAsync(AdsShowPayload, CancellationToken) override { throw IoException("The SDK is broken."); }
    ParameterMap GetAdNeededAnalyticsParams(const std::string&) override { return {}; }
    void Init() override {}
    Task<> Load() override { return CompletedTask(); }
    void Show(const AdsShowPayload&) override {}
    void Hide() override {}

    mornetta::AdElementType type;
    std::optional<mornetta::AdElementInfo> info;
  };
  BaseAdsService::Elements elements;
  // One broken element for each type, so whichever the service picks is ready and throws on
  // showing.
  for (const auto type : EnumValues<AdElementType>()) elements.push_back(std::make_shared<BrokenElement>(type));
  const auto service = engine->GetContainer().Create<ApplovinAdsService>(elements);

  EXPECT_THROW(engine->Await(service->ShowRewardedVideoAsync({}, {})), IoException);
  // If the throw had left the ads marked as active, this pause would be taken for part of an ad
  // and end nothing.
  engine->Send(LifecycleInput::Paused);
  EXPECT_EQ(ends, 1);
}

TEST_F(AdsTest, RevenueFromOtherThreadsIsSentOnceFromTheMainLoop) {
  StartAds();
  auto& sdk = Get<SandboxAds>();
  // The thread number and the revenue make each of the 25 reports of a thread different from the
  // others, so none is dropped as a repeat.
  const auto report = [&sdk](int thread) {
    for (int index = 0; index < 25; ++index)
      sdk.ReportRevenue({"unit", "BANNER", std::to_string(thread), "", index * 0.001});
  };
  {
    // The threads are joined at the end of the block, and the run after it sends what came in
    // late. Each report becomes four events: 2 times 25 times 4 makes 200.
    const std::array threads{std::jthread(report, 0), std::jthread(report, 1)};
    engine->Run(3s);
  }
  engine->Run(1s);
  EXPECT_EQ(Events().size(), 2U * 25 * 4);

  report(0);
  // The same 25 again before a frame has run: 50 reports, of which 25 remain and give 100 events.
  // They equal those of thread 0 above, yet count anew because those have already been sent.
  report(0);
  engine->Run(1s);
  EXPECT_EQ(Events().size(), 25U * 4) << "only a repeat of one that is still waiting is dropped";
}

TEST_F(AdsTest, AFailingSendLosesNoOtherRevenueEvent) {
  StartAds();
  Get<Witness>().failsOn = "ad_revenue_paid";
  for (const double revenue : {0.1, 0.2}) {
    Get<SandboxAds>().ReportRevenue({.Revenue = revenue});
    engine->Run(1s);
    // This is the last of the four events of a report, so it proves that the one that failed did
    // not stop the rest. The second revenue shows that later reports get through as well.
    EXPECT_THAT(EventNames(), Contains("facebook AdImpression"));
    EXPECT_THAT(engine->TakeErrors(), SizeIs(1));
  }
}

TEST_F(AdsTest, TheSdkIsToldTheConsentOnlyWhenThereIsAnAnswer) {
  StartAds();
  EXPECT_EQ(Get<SandboxAds>().hasUserConsent, std::nullopt);
  const auto userId = Get<SandboxAds>().userId;

  Launch();
  Get<Sheets>().SetMode(SheetMode::Decline);
  // The answer has to be there before StartAds, which is when the SDK is told. Without one the
  // value stays empty, which is not the same as a refusal. The user id must survive the relaunch.
  engine->Await(Get<IConsentService>().TryShow(false, {}));
  StartAds();
  EXPECT_EQ(Get<SandboxAds>().hasUserConsent, false);
  EXPECT_THAT(Get<SandboxAds>().userId, AllOf(Eq(userId), Not(IsEmpty())));
}

TEST_F(AdsTest, TheInGameTimerAsksAtTheFirstWordAfterItsInterval) {
  StartAds();
  auto& timer = Get<InGameInterstitialTimer>();
  const auto asksAfter = [this](Seconds played) {
    const int before = Get<CountedOffers>().tries;
    engine->Run(played);
    Get<SignalBus>().Fire<CorrectWordSubmitted>();
    // The offer is asked for in the same cases in which the ad is shown, and not while the
    // interval still runs. The sheet is then waited out, so that it cannot be taken for the next
    // one.
    engine->RunFrames(2);
    const bool shown = Sheet().has_value();
    EXPECT_EQ(Get<CountedOffers>().tries - before, shown ? 1 : 0);
    engine->RunUntil([this] { return !Sheet(); });
    return shown;
  };

  timer.Start();
  // Changed after Start on purpose: the timer goes by the settings it found when it was started,
  // so it stays silent until it is started again.
  Get<AdsConfig>().UpdateData({.GameplayInterEnabled = true, .GameplayInterMinLevel = 3, .GameplayInterInterval = 10});
  EXPECT_FALSE(asksAfter(11s)) << "it was off when the level began";
  timer.Start();
  EXPECT_FALSE(asksAfter(9s));
  // 9 and 1.5 seconds make 10.5, past the interval of 10. The count then begins anew, so the next
  // 9 seconds are too few.
  EXPECT_TRUE(asksAfter(1.5s));
  EXPECT_FALSE(asksAfter(9s));
  timer.Stop();
  // 9 and 11 seconds would be well past the interval, so the silence is due to Stop.
  EXPECT_FALSE(asksAfter(11s));
}

}  // namespace
}  // namespace mornetta
