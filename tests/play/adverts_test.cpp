/*
 * Plays the game through its buttons and checks which adverts it asks for, what a rewarded video
 * pays and whether the banner hides anything. Tests patch the config, start at a chosen level,
 * then steer the clock, the network and the adverts' outcome with Do commands. Requests are read
 * back from reported events by their placement. AdvertsTest holds the shared steps, on which the
 * rewarded video and banner fixtures build.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/application.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/energy/energy_system.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/features.hpp"
#include "play/play_fixture.hpp"
#include "services/ads/ads_session_tracker.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A single win is enough to bring up the rare level's dialog. Tests that must not meet it set 9
// instead.
constexpr const char* kRareLevelNext = R"({"levels_before_rare": 1})";

class AdvertsTest : public PlayTest {
 protected:
  // Where the dock's last word would.
  void DeclareWin() { Resolve<SignalBus>().Fire(LevelCompleted{Resolve<LevelLoader>().LoadedLevelInfo()}); }

  // Of the adverts asked for since the last call, once any that is due has had the time to be seen.
  std::vector<std::string> Placements(std::string_view event = "inter_needed") {
    Wait(7s);
    // Reading the placements also proves that the advert gave the game back, so call this only
    // where no sheet should be left open.
    ExpectGameToRun();
    std::vector<std::string> placements;
    for (const Json& params : Reported(event)) placements.push_back(params.At("placement").AsText());
    return placements;
  }

  // An advert that ended badly could leave its sheet up, the input off, the game paused or time
  // stopped; each is checked by itself.
  void ExpectGameToRun() {
    const ScreenView screen = Look();
    EXPECT_EQ(screen.sheet, std::nullopt);
    EXPECT_TRUE(screen.input);
    EXPECT_FALSE(Application().IsPaused);
    EXPECT_EQ(Frames().TimeScale(), 1);
  }

  // Taps the button within the node of that name.
  void PressIn(std::string_view holder, std::string_view button) {
    // Several nodes can hold a button of the same name, such as TryUseBooster under each booster,
    // so the name alone does not pick one. The first tappable match within the holder is tapped
    // and ends the search; the failure below is reached when there is none.
    Wait(1s);
    const ScreenView screen = Look();
    ASSERT_TRUE(screen.Find(holder)) << holder;
    for (const NodeView& view : screen.nodes) {
      if (view.name == button && view.tappable && view.node->IsWithin(*screen.Find(holder)->node)) return Tap(view);
    }
    FAIL() << holder << " has no " << button << " to tap";
  }

  bool ShowsBanner() { return Look().Find("BannerLayer") != nullptr; }
};

TEST_F(AdvertsTest, TheyBeginAtLevelTenAndKeepThreeMinutesApart) {
  // With level 10 in this list a win there opens RateUsDialog, which would stand between the win
  // and the next button.
  folders.PatchAsset("config/rate_us.json", R"({"level_indexes": []})");
  StartAtLevel(9, R"({"levels_before_rare": 9})");
  EnterLevel();
  EXPECT_FALSE(ShowsBanner());
  DeclareWin();
  EXPECT_THAT(Placements(), IsEmpty());

  // The next level is 10, the first with a banner and with an advert after the win.
  Press("GoToNextLevel");
  WaitForPuzzle();
  EXPECT_TRUE(ShowsBanner());
  DeclareWin();
  EXPECT_THAT(Placements(), ElementsAre("winscreen"));

  // 160 seconds and the short waits around them stay under the 180 that must lie between adverts,
  // so entering the level brings none. The 20 added further down carry the total past 180, and the
  // restart brings one.
  Do("clock 160");
  Press("Main menu");
  WaitForScreen("MainMenu");
  EXPECT_FALSE(ShowsBanner());
  EnterLevel();
  EXPECT_THAT(Placements(), IsEmpty());

  Do("clock 20");
  for (const char* button : {"ShowPauseDialog", "Restart", "Confirm"}) Press(button);
  EXPECT_THAT(Placements(), ElementsAre("restart"));
  EXPECT_TRUE(ShowsBanner());
}

TEST_F(AdvertsTest, NoneInterruptsALevelUnlessThatIsSwitchedOnAndThePlayerIsPastTheMinimum) {
  TestLevels::Write(folders, {TestLevels::kStacked});
  struct Case {
    const char* ads;
    std::vector<std::string> atStart;
    std::vector<std::string> inLevel;
  };
  // The level's own minimum is read by nothing: the one between levels counts.
  const Case cases[] = {
      {"{}", {"start"}, {}},
      {R"({"gameplay_inter_enabled": true})", {"start"}, {"gamescreen"}},
      {R"({"gameplay_inter_enabled": true, "inter_min_level": 31, "gameplay_inter_minLevel": 0})", {}, {}},
  };
  // The last case plays level 31 with a minimum of 31 and gets no advert at all: the level has to
  // be above the minimum, not equal to it.
  for (const auto& [ads, atStart, inLevel] : cases) {
    folders.PatchAsset("config/ads.json", ads);
    StartAtLevel(31, R"({"levels_before_rare": 9})");
    EnterLevel();
    EXPECT_EQ(Placements(), atStart) << ads;
    // Five minutes outlast the gap after the advert at the start, so that a missing one in the
    // level is due to the settings and not to the gap.
    Wait(300s);
    SolveWord();
    EXPECT_EQ(Placements(), inLevel) << ads;
    SolveWord();
    Quit();
  }
}

TEST_F(AdvertsTest, AnInterstitialLetsTheGameGoOnHoweverItEnds) {
  // Without a gap between adverts, each chance to show one counts.
  folders.PatchAsset("config/ads.json", R"({"inter_timeout": 0})");
  StartAtLevel(11);
  int sessionsEnded = 0;
  auto subscription = Resolve<AdsSessionTracker>().SessionEnd.Subscribe([&] { ++sessionsEnded; });

  // The sheet now stays up until the test closes it, which leaves time to send the app to the
  // background beneath it.
  Do("sheets manual");
  Press("StartNewGame");
  WaitUntil([&] { return Look().sheet == "interstitial"; }, "the interstitial");
  for (const char* event : {"app blur", "app pause", "wait 3", "app resume", "app focus"}) Do(event);
  Press("Close");
  WaitForPuzzle();
  ExpectGameToRun();
  // Losing focus during the advert does not end the session, whereas the same blur with no advert
  // up ends it once.
  EXPECT_EQ(sessionsEnded, 0);
  Do("app blur");
  Do("app focus");
  EXPECT_EQ(sessionsEnded, 1);
  subscription.Reset();

  // The first fails on its way to the screen, and none comes in its place.
  Wait(1s);
  Do("network off");
  for (int attempt = 0; attempt < 2; ++attempt) {
    Back();
    EnterLevel();
    ExpectGameToRun();
  }
  // One is from the first start and one from the first attempt without a network. The second
  // attempt adds nothing, as no new advert could be loaded.
  EXPECT_THAT(Placements(), ElementsAre("start", "start"));
}

TEST_F(AdvertsTest, DailyChallengesAndEventsHavePlacementsOfTheirOwn) {
  folders.PatchAsset("config/ads.json", R"({"inter_timeout": 0})");
  showsEvents = true;
  StartAtLevel(20);
  // The comma runs the press first and then returns the placements that it led to.
  const auto after = [&](const char* button) { return Press(button), Placements(); };
  const auto afterAWin = [&] { return DeclareWin(), Placements(); };

  EXPECT_THAT(after("OnBannerPlayButtonClick"), ElementsAre("calendar"));
  // The win and the way out of its result screen each ask for an advert under the same placement,
  // here and in the event below.
  EXPECT_THAT(afterAWin(), ElementsAre("winscreen"));
  Do("clock 86400");
  EXPECT_THAT(after("GoToMainMenu"), ElementsAre("winscreen"));

  Press("OnPlayEventClicked");
  for (int slide = 0; slide < 3; ++slide) Press("Continue");
  Do("events");
  EXPECT_THAT(after("PlayLevel"), ElementsAre("postcards"));
  EXPECT_THAT(afterAWin(), ElementsAre("postcards_winscreen"));
  EXPECT_THAT(after("GoToNextLevel"), ElementsAre("postcards_winscreen"));
}

class RewardedVideoTest : public AdvertsTest {
 protected:
  // Asks for the same video five times and expects a reward from the last alone. After each failed
  // attempt the game must be back where ask can be called again. Holding returns the amount owned,
  // or 0 and 1 for something that is either had or not, in which case the reward is 1.
  void ExpectOnlyAWatchedOneToPay(const std::string& placement, const std::function<void()>& ask,
                                  const std::function<int()>& holding, int reward) {
    SCOPED_TRACE(placement);
    const int before = holding();
    const auto attempt = [&](const char* sheets, const char* adverts) {
      Do(sheets);
      Do(adverts);
      ask();
      return Placements("rewarded_needed");
    };
    EXPECT_THAT(attempt("sheets decline", "adverts fill"), ElementsAre(placement));
    // The player would watch this one, but it fails to show, so consent alone must not pay.
    EXPECT_THAT(attempt("sheets accept", "adverts fail-display"), ElementsAre(placement));
    // It uses up the video that was loaded, so that the next request finds none.
    EXPECT_THAT(attempt("sheets decline", "adverts no-fill"), ElementsAre(placement));
    EXPECT_THAT(attempt("sheets accept", "adverts no-fill"), IsEmpty());
    // One comparison covers all four failures: had any of them paid, the amount would have moved.
    EXPECT_EQ(holding(), before);

    Do("adverts fill");
    // Gives the game time to load a video again after the empty answers; the next attempt needs
    // one ready.
    Wait(20s);
    EXPECT_THAT(attempt("sheets accept", "adverts fill"), ElementsAre(placement));
    EXPECT_EQ(holding(), before + reward);
  }

  // The booster's enum name is also the name of the node that holds its button.
  void ExpectBoosterVideo(BoosterName booster, const std::string& placement, int reward) {
    ExpectOnlyAWatchedOneToPay(
        placement, [&] { PressIn(EnumName(booster), "TryUseBooster"); },
        [&] { return Resolve<UserData>().GetBoosterCount(booster); }, reward);
  }
};

TEST_F(RewardedVideoTest, RefillsEachOfTheThreeBoosters) {
  // With none in stock, a tap on a booster asks for a video instead of using one up. The reward of
  // 3 for fireworks is set here, while the other two keep the amounts of the shipped settings.
  folders.PatchAsset("config/boosters.json", R"({
    "show_random_syllable_initial": 0, "magnifier_initial": 0, "fireworks_initial": 0, "fireworks_reward": 3,
    "booster_price_settings": [{"booster_type": "show_random_syllable", "achieve_booster_type": "Ads"},
                               {"booster_type": "magnifier", "achieve_booster_type": "Ads"},
                               {"booster_type": "fireworks", "achieve_booster_type": "Ads"}]})");
  StartAtLevel(9);
  EnterLevel();
  ExpectBoosterVideo(BoosterName::show_random_syllable, "booster2", 2);
  ExpectBoosterVideo(BoosterName::magnifier, "booster3", 1);
  ExpectBoosterVideo(BoosterName::fireworks, "booster4", 3);
}

TEST_F(RewardedVideoTest, RefillsTheSingleBooster) {
  folders.PatchAsset("config/boosters.json",
                     R"({"enable_multiple_boosters_system": false, "show_word_syllables_initial": 0})");
  StartAtLevel(2);
  EnterLevel();
  ExpectBoosterVideo(BoosterName::show_syllables, "booster1", 2);
}

TEST_F(RewardedVideoTest, BuysASecondChance) {
  StartAtLevel(2);
  EnterLevel();
  // Three wrong words use up the lives and open the dialog that sells another.
  for (int life = 0; life < 3; ++life) SubmitWrongWord();
  WaitForScreen("TryAgainDialog");
  ExpectOnlyAWatchedOneToPay(
      "second_chance", [&] { Press("OnGetOneMoreLife"); }, [&] { return !Shows("TryAgainDialog"); }, 1);
  // A word can be solved again, so the level really goes on and the dialog has not merely closed.
  SolveWord();
}

TEST_F(RewardedVideoTest, OpensARareLevel) {
  StartAtLevel(10, kRareLevelNext);
  EnterLevel();
  DeclareWin();
  WaitForScreen("PlayRareLevelDialog");
  // The dialog follows a win, outside GameplayState, so the holding goes from 0 to 1 when the
  // level opens.
  ExpectOnlyAWatchedOneToPay("rare", [&] { Press("Play"); }, [&] { return Look().state == "GameplayState"; }, 1);
  EXPECT_TRUE(Resolve<LevelLoader>().LoadedLevelInfo()->IsRare());
}

TEST_F(RewardedVideoTest, BuysTheShopsFreeCoins) {
  StartAtLevel(2);
  Press("GoToShop");
  ExpectOnlyAWatchedOneToPay(
      "shop", [&] { PressIn("com.vantorelgames.mornetta.freecoins", "OnBuyPress"); },
      [&] { return Resolve<CurrencyService>().GetCurrencyAmount(CurrencyType::Coins); }, 25);
}

TEST_F(RewardedVideoTest, RefillsTheEnergy) {
  // The attempts take about a minute in all. With an hour to restore one unit, none comes back
  // meanwhile to be counted with the 15 of the reward.
  folders.PatchAsset("config/energy.json", R"({"_isEnabled": true, "_restoreTimeInSeconds": 3600})");
  StartAtLevel(2);
  EnterLevel();
  SolveWord();
  Tap(*Look().Find("Energy"));
  ExpectOnlyAWatchedOneToPay(
      "energy", [&] { Press("RefillForVideo"); }, [&] { return Resolve<EnergySystem>().EnergyCount(); }, 15);
}

class BannerTest : public AdvertsTest {
 protected:
  // No test here comes near level 1000, so no interstitial covers the screens, while the banner
  // still shows. The patch is in place before any test starts the game.
  BannerTest() { folders.PatchAsset("config/ads.json", R"({"inter_min_level": 1000})"); }

  void ExpectClearOn(const std::string& screenName) {
    SCOPED_TRACE(screenName);
    WaitForScreen(screenName);
    Wait(2s);
    // A list may run on under the banner, so long as its end can be scrolled clear.
    for (const NodeView& list : Look().With("ScrollView")) {
      if (list.name == "Scroll List") list.node->Require<ScrollView>().SetNormalizedPosition(1);
    }
    // Lets the scrolled lists settle before the positions are read below.
    Wait(0.1s);
    const ScreenView screen = Look();
    // Must come before the search, which looks up BannerLayer without a check of its own.
    ASSERT_TRUE(ShowsBanner());
    const NodeView& banner = *std::ranges::find_if(screen.nodes, [&](const NodeView& view) {
      return view.name == "Banner" && view.node->IsWithin(*screen.Find("BannerLayer")->node);
    });
    for (const NodeView& view : screen.nodes) {
      if (view.node->IsWithin(*banner.node)) continue;
      // Here y grows downwards, so a control that reaches the top edge is taken for a backdrop
      // filling the screen, which may run under the banner. Text is held to the rule even there.
      // With the banner's top at 900, a bottom edge at 900.5 passes and one at 901 fails.
      const bool isBackdrop = view.rect.Min().y <= 0;
      const bool isControl = view.Has("Button") || view.Has("Toggle") || view.Has("CellView");
      if (view.text || (isControl && !isBackdrop))
        EXPECT_LE(view.rect.Max().y, banner.rect.Min().y + 0.5F) << view.name;
    }
  }

  // Presses each button in turn, and looks at the screen that it leads to.
  void Tour(const std::vector<std::pair<std::string, std::string>>& steps) {
    // Each button must be on the screen that the step before led to, so the order of the steps is
    // a path through the game.
    for (const auto& [button, screen] : steps) {
      Press(button);
      ExpectClearOn(screen);
    }
  }
};

TEST_F(BannerTest, CoversNothingInALevelOrOverIt) {
  folders.PatchAsset("config/energy.json", R"({"_isEnabled": true})");
  StartAtLevel(60, R"({"levels_before_rare": 9})");
  EnterLevel();
  ExpectClearOn("GameplayUi");
  // The magnifier opens over the level without changing the screen's name, hence the second look
  // at GameplayUi.
  PressIn("magnifier", "TryUseBooster");
  ExpectClearOn("GameplayUi");
  Press("Close");
  Tour({{"ShowPauseDialog", "PauseDialog"},
        {"Restart", "InGameRestartLevelConfirmationDialog"},
        {"Cancel", "PauseDialog"},
        {"Cancel", "GameplayUi"},
        {"GoToSettings", "SettingsMainPage"},
        {"ShowSettingsAboutPage", "SettingsAboutPage"},
        {"ShowPrivacySettingsPage", "SettingsPrivacyPage"},
        {"ShowSettingsAdsPreferencesPage", "SettingsAdsPreferencesPage"},
        {"Close", "SettingsPrivacyPage"},
        {"ShowDeleteMyDataDialog", "DeleteMyDataDialog"},
        {"Cancel", "SettingsPrivacyPage"},
        {"Close", "SettingsAboutPage"},
        {"Close", "SettingsMainPage"},
        {"Close", "GameplayUi"}});
  Tap(*Look().Find("Coin Panel"));
  ExpectClearOn("ShopScreen");
  Tour({{"CloseShop", "GameplayUi"}});

  Tap(*Look().Find("Energy"));
  ExpectClearOn("NoEnergyLeftDialog");
  // Without a network the refill leads to the connection dialog instead of a video.
  Do("network off");
  Tour({{"RefillForVideo", "CheckInternetConnectionDialog"}, {"Confirm", "NoEnergyLeftDialog"}});
  Press("Cancel");
  for (int life = 0; life < 3; ++life) SubmitWrongWord();
  ExpectClearOn("TryAgainDialog");
}

TEST_F(BannerTest, CoversNothingAfterAWin) {
  // A win at level 10 now queues two dialogs, the rating first and the rare level once that is
  // dismissed.
  folders.PatchAsset("config/rate_us.json", R"({"level_indexes": [10]})");
  StartAtLevel(10, kRareLevelNext);
  EnterLevel();
  SolveLevel();
  ExpectClearOn("RateUsDialog");
  Back();
  ExpectClearOn("PlayRareLevelDialog");
  Tour({{"Close", "SkipRareLevelConfirmationDialog"},
        {"Cancel", "PlayRareLevelDialog"},
        {"Play", "RareLevelOpenedDialog"},
        {"Confirm", "GameplayUi"},
        {"ShowPauseDialog", "PauseDialog"},
        {"Cancel", "GameplayUi"}});
  // This win is in the rare level and the next in a standard one, as they have different result
  // screens.
  DeclareWin();
  ExpectClearOn("RareLevelResultScreen");
  Tour({{"GoToNextLevel", "GameplayUi"}});
  DeclareWin();
  ExpectClearOn("StandardLevelResultScreen");
}

TEST_F(BannerTest, CoversNothingOfTheOffersThatComeInALevel) {
  showsOffers = true;
  StartAtLevel(20);
  // Closes whatever offers the main menu opens, however many, with a pause for the next to appear.
  // One left open would block the way into the level.
  for (Wait(2s); CanPress("Close"); Wait(1s)) Press("Close");
  EnterLevel();
  // The call is not waited for; the check below waits for the dialog itself.
  Resolve<ISpecialOffersService>().TryShowInGameSpecialOffer().Forget();
  ExpectClearOn("NoAdsPackDialog");
}

// The event's screen is the one outside a level that keeps the banner: the back key leads there with it on.
TEST_F(BannerTest, CoversNothingOfAnEventOrADailyChallenge) {
  showsEvents = true;
  StartAtLevel(20);
  Press("OnBannerPlayButtonClick");
  ExpectClearOn("GameplayUi");
  DeclareWin();
  ExpectClearOn("DailyChallengeLevelResultScreen");

  Do("clock 86400");
  Press("GoToMainMenu");
  Press("OnPlayEventClicked");
  for (int slide = 0; slide < 3; ++slide) Press("Continue");
  Tour({{"PlayLevel", "GameplayUi"}});
  // Leaves the level unfinished, which leads to the event's screen and not to the main menu.
  Back();
  ExpectClearOn("PeriodicEventScreen");
  Press("ShowIntroductionScreen");
  ExpectClearOn("PeriodicEventsTutorialDialog");
  // Opened from the event's screen, the introduction has the same three slides as on the first
  // visit.
  for (int slide = 0; slide < 3; ++slide) Press("Continue");
  Tour({{"PlayLevel", "GameplayUi"}});
  DeclareWin();
  ExpectClearOn("PeriodicEventLevelResultScreen");
}

}  // namespace
}  // namespace mornetta
