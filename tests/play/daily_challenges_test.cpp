/*
 * Plays the daily challenges from the main menu's notice and banner, from the calendar and through
 * to the reward gallery, on dates that the tests choose. StartOn saves a player, starts the game
 * and moves its clock, after which a test either presses its way through the screens or writes won
 * days straight into the persistent record. The service links dates to levels and holds the
 * progress of a day, while the record keeps the won days, and both are checked after restarts and
 * kills. The calendar needs time to settle before it takes input, so most tests wait for that, and
 * two leave it early on purpose.
 */
#include <filesystem>
#include <tuple>

#include <fmt/format.h>

#include "engine/locale/text.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/storage/reward_persistent_data.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/scene/app_core.hpp"
#include "meta/daily_challenges/daily_challenge_service.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/daily_challenges/ui/daily_challenge_calendar.hpp"
#include "play/play_fixture.hpp"
#include "support/console_lines.hpp"
#include "support/pictures.hpp"
#include "support/test_levels.hpp"

namespace mornetta {

namespace {

using testing::ElementsAre;

class DailyChallenges : public PlayTest {
 protected:
  // The order matters: the sequence gives "flat" first, "banana" second and "stacked" third, and
  // tests below expect the first two by name.
  DailyChallenges() { TestLevels::Write(folders, {TestLevels::kFlat, TestLevels::kBanana, TestLevels::kStacked}); }

  // The clock command moves the time by a number of seconds, so it gets the distance from now to
  // noon of the wanted day. From noon on March 1 to March 7 that is 6 * 86400 = 518400. Noon
  // leaves twelve hours on either side before the date would change.
  void StartOn(DateTime day) {
    SavePlayerAtLevel(2);
    Start();
    Do(fmt::format("clock {}", std::chrono::floor<std::chrono::seconds>(day.AddHours(12) - DateTime::Now()).count()));
    WaitForScreen("MainMenu");
  }

  // Marks the introduction as read first, or its slides would open over the calendar. Tests about
  // the slides press the button themselves instead.
  void OpenCalendar() {
    Record().SetIntroductionScreenShown(true);
    Press("DailyChallenge");
    WaitForCalendar();
  }

  // The screen is present before it has settled, hence the further three seconds.
  void WaitForCalendar() {
    WaitForScreen("DailyChallengesScreen");
    Wait(3s);
  }

  // Looks the node up on every call, so the calendar must be on screen, and the reference should
  // not be kept after it is left.
  DailyChallengeCalendar& Calendar() {
    return Look().With("DailyChallengeCalendar").at(0).node->Require<DailyChallengeCalendar>();
  }
  DailyChallengesPersistentData& Record() { return Resolve<DailyChallengesPersistentData>(); }
  // Needs a loaded level, since the pointer is dereferenced unchecked.
  const LoadedLevelInfo& Level() { return *Resolve<LevelLoader>().LoadedLevelInfo(); }
};

TEST_F(DailyChallenges, TodayIsPresentedOnceThenPlayedLeftContinuedAndWonFromTheBanner) {
  showsDailyNotice = true;
  StartOn({2026, 3, 7});
  Press("OnPlayLevelClicked");
  SolveWord();
  EXPECT_EQ(Level().Date(), DateTime(2026, 3, 7));
  Back();
  WaitForScreen("MainMenu");
  Restart();
  WaitForScreen("MainMenu");
  // Gives the notice time to appear, so that its absence means it isn't shown a second time that
  // day.
  Wait(2s);
  EXPECT_THAT(Look().screens, ElementsAre("MainMenu"));
  const auto begun = Resolve<DailyChallengeService>().GetProgress({2026, 3, 7});
  ASSERT_GT(begun.value_or(0), 0);

  Press("OnBannerPlayButtonClick");
  // Cancelling must leave the day's progress as it was, which the comparison with "begun" confirms
  // after Continue.
  Press("Cancel");
  WaitForNoScreen("DailyChallengeMainMenuRestartDialog");
  Press("OnBannerPlayButtonClick");
  WaitForScreen("DailyChallengeMainMenuRestartDialog");
  Press("Continue");
  WaitForPuzzle();
  EXPECT_EQ(Resolve<DailyChallengeService>().GetProgress({2026, 3, 7}), begun);
  SolveLevel();
  WaitForScreen("DailyChallengeLevelResultScreen");
  Press("GoToMainMenu");
  WaitForScreen("MainMenu");
  EXPECT_THAT(Record().CompletedDates(), ElementsAre(DateTime(2026, 3, 7)));
  // Winning removes the stored progress, so the day no longer counts as begun.
  EXPECT_FALSE(Resolve<DailyChallengeService>().GetProgress({2026, 3, 7}));

  // The banner now leads to the calendar, which explains itself and then offers the nearest open day.
  Press("OnBannerPlayButtonClick");
  WaitForScreen("DailyChallengesTutorialDialog");
  for (int slide = 0; slide < 3; ++slide) Press("Continue");
  WaitForCalendar();
  EXPECT_TRUE(Record().IsIntroductionScreenShown());
  // March 7 is won, so the day before it is the nearest one still open.
  EXPECT_EQ(Calendar().GetSelectedDate(), DateTime(2026, 3, 6));
}

TEST_F(DailyChallenges, TheBackKeyDismissesTheNotice) {
  showsDailyNotice = true;
  StartOn({2026, 3, 7});
  WaitForScreen("DailyChallengeNewDialog");
  Wait(1s);
  Back();
  Wait(1s);
  EXPECT_THAT(Look().screens, ElementsAre("MainMenu"));
}

// The calendar takes the back key once it has settled, unless the player has left it by then.
TEST_F(DailyChallenges, LeavingTheCalendarWhileItSettlesLeavesTheBackKeyToTheMenu) {
  StartOn({2026, 3, 7});
  Record().SetIntroductionScreenShown(true);
  // A day won is marked with an animation, with input off until the calendar has settled.
  const auto open = [&](DateTime won) {
    Record().RegisterDateAsCompleted(won);
    Press("DailyChallenge");
  };
  open({2026, 3, 6});
  // Counts the frames until input comes back, to know below when the calendar would have settled.
  // The limit of 600 keeps a calendar that never settles from hanging the test.
  int settling = 0;
  for (; !Look().input; ++settling) {
    ASSERT_LT(settling, 600);
    GetEngine().RunFrames();
  }
  Back();
  WaitForScreen("MainMenu");
  Wait(1s);

  // Another day is needed, as March 6 is already won and the animation belongs to a new win.
  open({2026, 3, 5});
  // Stops five frames short of settling: had the first visit taken 180 frames, this runs 175. The
  // assertion after it makes sure that input is still off.
  GetEngine().RunFrames(settling - 5);
  ASSERT_TRUE(Shows("DailyChallengesScreen") && !Look().input);
  // With input off no button can be pressed, so the screen is left through AppCore.
  Resolve<AppCore>().GoToMainMenu();
  WaitForScreen("MainMenu");
  // Runs past the moment at which the calendar would have settled, so a late claim on the back key
  // would show up now.
  Wait(1s);
  const ConsoleLines warnings(LogLevel::Warning);
  Back();
  EXPECT_THAT(warnings.lines, testing::Contains("Minimized!"));
}

TEST_F(DailyChallenges, TheSlidesCloseByTheirButtonOrTheBackKeyAndComeAgainUntilRead) {
  StartOn({2026, 3, 7});
  for (const bool byKey : {true, false}) {
    Press("DailyChallenge");
    WaitForScreen("DailyChallengesTutorialDialog");
    // One slide is read before leaving, to show that a partial reading doesn't count as having
    // seen the introduction.
    Press("Continue");
    Wait(0.5s);
    if (byKey) {
      Back();
    } else {
      Press("Cancel");
    }
    WaitForNoScreen("DailyChallengesTutorialDialog");
    EXPECT_TRUE(Shows("DailyChallengesScreen"));
    EXPECT_FALSE(Record().IsIntroductionScreenShown());
    Press("MainMenu");
    WaitForScreen("MainMenu");
  }
}

TEST_F(DailyChallenges, AMissedDayIsRestartedWonAndReplayedFromTheCalendar) {
  StartOn({2026, 3, 15});
  OpenCalendar();
  Press("9");
  Press("Play");
  SolveWord();
  Back();
  WaitForCalendar();

  Press("9");
  Press("Play");
  Press("Restart");
  WaitForPuzzle();
  // Restart drops the progress but not the link between date and level, so March 9 still gets
  // "flat".
  EXPECT_FALSE(Resolve<DailyChallengeService>().GetProgress({2026, 3, 9}));
  EXPECT_EQ(Level().Id(), "flat");
  SolveLevel();
  Press("GoToDailyChallenges");
  WaitForCalendar();
  EXPECT_THAT(Record().CompletedDates(), ElementsAre(DateTime(2026, 3, 9)));
  EXPECT_EQ(Calendar().GetSelectedDate(), DateTime(2026, 3, 15));

  // A won day shows a check mark in place of its number, so it can't be pressed as "9" any more.
  Tap(*Look().Find("Checkmark"));
  Press("Play");
  Press("Confirm");
  WaitForPuzzle();
  EXPECT_EQ(Level().Date(), DateTime(2026, 3, 9));
  EXPECT_EQ(Level().Id(), "flat");
}

TEST_F(DailyChallenges, ADayIsNamedAsItsLanguageWritesIt) {
  for (const auto& [locale, banner, question] :
       {std::tuple{"en", "March 15", "You have already solved the challenge of March 9. Play it again?"},
        std::tuple{"es", "15 de marzo", "9 de marzo: ya resolviste este reto. ¿Quieres jugarlo otra vez?"}}) {
    SCOPED_TRACE(locale);
    options.locale = locale;
    StartOn({2026, 3, 15});
    Record().RegisterDateAsCompleted({2026, 3, 9});
    EXPECT_TRUE(Look().Find(banner));
    OpenCalendar();
    Tap(*Look().Find("Checkmark"));
    Press("Play");
    WaitForScreen("DailyChallengeCalendarRestartDialog");
    EXPECT_TRUE(Look().Find(question));
    Quit();
    // Clears the won day and the introduction flag for the next language. It follows Quit because
    // quitting can still write saves.
    std::filesystem::remove_all(folders.Data());
  }
}

TEST_F(DailyChallenges, NeitherALaterDayNorNoDayCanBePlayed) {
  StartOn({2026, 3, 15});
  OpenCalendar();
  EXPECT_TRUE(CanPress("15"));
  EXPECT_FALSE(CanPress("16"));

  // Today becomes March 14 while March 15 stays selected, so Play now points at a later day.
  // Turning to February afterwards covers Play with no day selected.
  Do("clock -86400");
  Press("Play");
  Calendar().SetCurrentMonth({2026, 2, 1});
  Press("Play");
  Wait(1s);
  EXPECT_EQ(Look().state, "DailyChallengesState");
  // The index counts levels handed out to dates, so zero shows that neither press began one.
  EXPECT_EQ(Record().LevelIndex(), 0);
}

TEST_F(DailyChallenges, AfterMidnightTheBannerOfAWonDayLeadsToTheCalendar) {
  StartOn({2026, 3, 7});
  Record().RegisterDateAsCompleted({2026, 3, 7});
  // The menu stays open over the change of date, so its banner still stands for March 7 when it is
  // pressed.
  Do("clock 86400");
  Press("OnBannerPlayButtonClick");
  WaitForState("DailyChallengesState");
}

// Every day of the month shown can be read, days to come too, and a won day's banner button looks as pressable as it
// is; measured on the pictures.
TEST_F(DailyChallenges, EveryDayCanBeReadAndAWonDaysButtonLooksPressable) {
  StartOn({2026, 3, 7});
  Record().RegisterDateAsCompleted({2026, 3, 7});
  // Started again so that the menu is built with the day already won.
  Quit();
  Start();
  WaitForScreen("MainMenu");
  Wait(1s);
  // The screen's rectangles count from the bottom, the picture's rows from the top.
  const auto contrast = [&](const NodeView& view) {
    Rect rect = GetEngine().ScreenRect(*view.node);
    // Flips the rectangle: on a display 960 high, one from y 100 to 150 gets y = 960 - 150 = 810.
    // Max() is read before y is assigned, so it still uses the old value.
    rect.y = static_cast<float>(GetEngine().display.size.y) - rect.Max().y;
    return ScreenPicture(GetEngine().Snapshot()).TextContrast(rect);
  };
  const ScreenView menu = Look();
  EXPECT_TRUE(menu.FindTappable("OnBannerPlayButtonClick"));
  EXPECT_GE(contrast(*menu.Find("Action")), 4.5) << "the banner's button";

  OpenCalendar();
  const ScreenView calendar = Look();
  int days = 0;
  for (const NodeView& view : calendar.nodes) {
    // Numbers beyond the left or right edge of the display aren't visible in the picture and can't
    // be measured.
    if (view.name != "Number" || view.rect.x < 0 || view.rect.Max().x > float(GetEngine().display.size.x)) continue;
    EXPECT_GE(contrast(view), 4.5) << "March " << *view.text;
    ++days;
  }
  // March has 31 days, less the won one.
  EXPECT_EQ(days, 30) << "all but the won day, which shows its check mark";
}

TEST_F(DailyChallenges, ASwipeTurnsOneMonthAndComesToRest) {
  StartOn({2026, 3, 15});
  OpenCalendar();
  EXPECT_FALSE(Look().Find("Next Month"));
  // Dragging to the right goes back a month and selects its last day, which is still open. The
  // third swipe finds no month before January and changes nothing.
  for (const DateTime expected : {DateTime(2026, 2, 28), DateTime(2026, 1, 31), DateTime(2026, 1, 31)}) {
    Do("drag 50 500 535 500");
    Wait(2s);
    EXPECT_EQ(Calendar().GetSelectedDate(), expected);
  }
  EXPECT_TRUE(Look().Find("January 2026"));
  EXPECT_FALSE(Look().Find("Previous Month"));

  // An unchanged redraw count over a second means that no animation is still running.
  const int redraws = Do("stats").At("redraws").AsInt();
  Wait(1s);
  EXPECT_EQ(Do("stats").At("redraws").AsInt(), redraws);
}

// One case of a month with a single day left: "missed" is its last day and "today" lies in the
// month after. "month" is the key of the reward as MM/YYYY, and "picture" the title shown in the
// gallery.
struct LastOpenDay {
  DateTime today;
  DateTime missed;
  std::string month;
  std::string picture;
};

class AFullMonth : public DailyChallenges, public testing::WithParamInterface<LastOpenDay> {};

TEST_P(AFullMonth, EarnsItsPictureForTheGallery) {
  const auto& [today, missed, month, picture] = GetParam();
  StartOn(today);
  EXPECT_FALSE(CanPress("RewardGallery"));
  // Wins every day but the last, 1 to 28 for February 2028. The call must return false each time,
  // as the month isn't full yet.
  for (DateTime day = missed.FirstOfMonth(); day < missed; day = day.AddDays(1)) {
    ASSERT_FALSE(Record().RegisterDateAsCompleted(day));
  }
  // Takes away the day kept for the win animation, so the calendar doesn't open by playing it.
  Record().PopStashedDateForAnimation();
  OpenCalendar();
  // The calendar opens on today's month, so it has to be turned to the one with the missed day.
  Press("ShiftMonth");
  Press("Play");
  SolveLevel();
  WaitForScreen("DailyChallengeLevelResultScreen");
  Wait(1s);
  EXPECT_TRUE(Look().Find("Reward View"));
  EXPECT_THAT(Resolve<RewardPersistentData>().DailyChallengeRewards(), ElementsAre(month));

  Press("GoToDailyChallenges");
  WaitForCalendar();
  EXPECT_EQ(Calendar().GetSelectedDate(), missed);
  EXPECT_FALSE(Look().Find("Blackout"));
  Back();
  Press("RewardGallery");
  WaitForScreen("RewardGallery");
  Wait(1s);
  EXPECT_TRUE(Look().Find(picture));
  Back();
  WaitForNoScreen("RewardGallery");
}

// The cases cover a leap day and a change of year. Test names may not contain a slash, so
// "02/2028" becomes "02_2028".
INSTANTIATE_TEST_SUITE_P(DailyChallenges, AFullMonth,
                         testing::Values(LastOpenDay{{2028, 3, 3}, {2028, 2, 29}, "02/2028", "Hearts on Ice"},
                                         LastOpenDay{{2027, 1, 10}, {2026, 12, 31}, "12/2026", "Village Lights"}),
                         [](const auto& test) { return ReplaceAll(test.param.month, "/", "_"); });

TEST_F(DailyChallenges, AMonthsPictureSurvivesAKillAfterItsLastDay) {
  StartOn({2027, 3, 3});
  // 2027 is no leap year, so 28 days fill February. They go straight into the record without a
  // result screen, and the kill skips what quitting would save, yet the picture must be there
  // after the next start.
  for (int day = 1; day <= 28; ++day) Record().RegisterDateAsCompleted({2027, 2, day});
  Record().RegisterDateAsCompleted({2027, 3, 1});
  Kill();
  Start();
  WaitForScreen("MainMenu");
  EXPECT_THAT(Resolve<RewardPersistentData>().DailyChallengeRewards(), ElementsAre("02/2027"));
}

TEST_F(DailyChallenges, DatesTakeTheSequenceInTheOrderPlayedAndThenNeverTheSameLevelTwiceRunning) {
  StartOn({2026, 3, 15});
  auto& service = Resolve<DailyChallengeService>();
  // Levels go to dates in the order of asking, not of the calendar: March 5 asks first and gets
  // the first level. Asking again returns the same link.
  EXPECT_EQ(service.GetLevelOf({2026, 3, 5}).Id(), "flat");
  EXPECT_EQ(service.GetLevelOf({2026, 3, 2}).Id(), "banana");
  EXPECT_EQ(service.GetLevelOf({2026, 3, 5}).Id(), "flat");
  EXPECT_THROW(service.SaveLinkedLevelIdToDate({2026, 3, 5}), LevelAlreadyLinkedException);
  // Twenty more dates outrun the three levels, so from then on only a repeat of the level linked
  // just before is ruled out.
  for (int day = 1; day <= 20; ++day) {
    const auto before = Record().LastLinkedLevelId();
    EXPECT_NE(service.GetLevelOf({2026, 2, day}).Id(), before);
  }

  Restart();
  EXPECT_EQ(Record().TryGetLinkedLevelId({2026, 3, 2}).value().LevelIndex, 1);
  Record().RemoveCurrentProgress();
  EXPECT_FALSE(Record().TryGetLinkedLevelId({2026, 3, 2}));
  // Two dates in March and twenty in February make 22. Repeated questions and the refused link
  // didn't count, and removing the progress doesn't set the index back.
  EXPECT_EQ(Record().LevelIndex(), 22);
}

// The calendar, left while it settles, turns input on again as the level starts: its own wait must hold the magnifier
// back until the introduction points at it, or the clues would wait for a pick that the introduction forbids.
TEST_F(DailyChallenges, TheMagnifierThatADayOpensIsIntroducedEvenToAPlayerWhoComesBackAtOnce) {
  folders.PatchAsset("config/boosters.json", R"({"magnifier_open_level": 3})");
  // Written before Start, with both introductions marked as shown so that neither dialog gets in
  // the way of the quick presses below.
  folders.WriteSaved(
      "daily_challenges_data.sav",
      R"({"introduction_screen_shown": true, "introduction_banner_screen_shown": true, "level_index": 2})");
  SavePlayerAtLevel(2, R"({"is_magnifier_booster_tutorial_shown": false})");
  Start();
  WaitForScreen("MainMenu");
  Press("DailyChallenge");
  WaitForCalendar();
  Press("Play");
  WaitForState("GameplayState");
  // There is no WaitForCalendar between Back and Play, so the calendar is left while still
  // settling.
  Back();
  Press("Play");
  WaitForState("GameplayState");

  const auto magnifier = [&]() -> Node& { return Look().Find("magnifier")->node->Child(0); };
  // Tries the magnifier on every check, so it is tapped as soon as input allows it, and stops once
  // the dialog can be closed.
  WaitUntil(
      [&] {
        if (Input().IsTappable(magnifier())) GetEngine().Tap(magnifier());
        return CanPress("OnMagnifierDialogClosed");
      },
      "the magnifier's introduction");
  Press("OnMagnifierDialogClosed");
  Wait(1s);
  // The introduction leaves the magnifier as the only thing to tap; the clues take taps again only
  // after it is picked.
  EXPECT_THAT(Look().TappableNames(), ElementsAre("TryUseBooster"));
  GetEngine().Tap(magnifier());
  WaitUntil([&] { return Look().With("CluePresenter").front().tappable; }, "a clue to be tappable");
  Tap(Look().With("CluePresenter").front());
  EXPECT_TRUE(Resolve<UserData>().IsMagnifierBoosterTutorialShown());
}

}  // namespace

}  // namespace mornetta
