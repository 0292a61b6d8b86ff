// A walk past everything that a player can be shown, in each language and each shape of window. With
// MORNETTA_TOUR_PICTURES=<folder> it leaves a picture of every stop there.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <ranges>
#include <set>
#include <string>

#include <fmt/format.h>

#include "app/bindings/templates.hpp"
#include "app/dialogs/level_dialogs.hpp"
#include "app/dialogs/notice_dialogs.hpp"
#include "commerce/offers/offer_dialogs.hpp"
#include "engine/locale/localization.hpp"
#include "engine/scene/templates.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/ui/text.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/kit/theme.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/scene/app_core.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_view.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "play/play_fixture.hpp"

namespace mornetta {
namespace {

// See measures each stop in these sizes in turn, so the display is left at the last one, 540x960,
// when a stop is over. The wheel turn at 270, 480 in Shop relies on that: it is the middle of that
// window.
constexpr Vec2Int kWindows[] = {{360, 800}, {1280, 720}, {540, 960}};
// The size in units to which Inspect converts every measured pixel, so that one limit serves
// windows of different sizes.
constexpr Vec2 kReferenceFrame{1080, 1920};

// The legs are public because the test body runs in a class derived from Tour and takes pointers
// to them through Tour, which protected access would forbid. The locale is set in the constructor,
// before any leg calls Start.
class Tour : public PlayTest, public testing::WithParamInterface<const char*> {
 public:
  Tour() { options.locale = GetParam(); }

  void FirstStart() {
    // The sheets are switched to manual right after the start, so that consent and permission stay
    // open for their pictures until Accept is pressed.
    Start();
    Do("sheets manual");
    See("splash", 0.5s);
    for (const char* sheet : {"consent", "permission"}) {
      SeeSheet(sheet);
      Press("Accept");
    }
    WaitUntil([&] { return !Look().sheet; });
    // Taken without settling, since loading passes by itself and a pause could miss it.
    See("loading", 0s);
    Do("sheets accept");
    // WaitForTutorialStep gives 0 once the steps are over, which ends the loop. PlayTutorialSteps
    // takes the step to stop at: at step 3 the picture is taken and then play goes on until step
    // 4.
    while (const int step = WaitForTutorialStep()) {
      See(fmt::format("tutorial_{}", step));
      PlayTutorialSteps(step + 1);
    }
    SolveLevel();
    SeeScreen("StandardLevelResultScreen");
  }

  void Boosters() {
    // The saved flag is set to false so that the introduction is still due for a player who starts
    // at this level. The second half does the same for the other booster, after Forget has made
    // room for a new player.
    StartAtLevel(4, R"({"is_magnifier_booster_tutorial_shown": false})");
    EnterLevel();
    See("magnifier_introduction");
    Press("OnMagnifierDialogClosed");
    See("magnifier_pointed_at");
    Press("TryUseBooster");
    See("magnifier_in_use");
    Tap(Look().With("CluePresenter").front());
    See("board_small");
    Forget();
    StartAtLevel(8, R"({"is_fireworks_booster_tutorial_shown": false})");
    EnterLevel();
    See("fireworks_introduction");
    Press("OnFireworksDialogClosed");
    Press("TryUseBooster");
    See("board_flat", 3s);
  }

  void Boards() {
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the braces that follow only convert to that type.
    for (const auto& [name, level] : {std::pair{"stacked", 19}, {"smooth", 45}, {"widest", 165}, {"deepest", 295}}) {
      StartAtLevel(level);
      EnterLevel();
      Enrich();
      SolveWord();
      Tap(*Look().Find("fireworks"));
      Wait(2s);
      // The tiles are docked but not submitted, so one picture holds a solved word, the effect of
      // a booster, a filled dock and the largest counts together.
      DockTiles(Resolve<Dock>().IssuedWords().front()->GetSyllablesWord());
      See(fmt::format("board_{}", name));
      Forget();
    }
    // The patches come before the start that is to read them, and the Forget at the end of the leg
    // removes them again. With both boosters at zero, this board also shows the counters in their
    // empty state.
    folders.PatchAsset("config/energy.json", R"({"_isEnabled": true})");
    folders.PatchAsset("config/boosters.json", R"({"magnifier_initial": 0, "show_random_syllable_initial": 0})");
    StartAtLevel(15);
    EnterLevel();
    SubmitWrongWord();
    See("board_with_energy");
    Tap(*Look().Find("Energy"));
    SeeScreen("NoEnergyLeftDialog");
  }

  void Level() {
    StartAtLevel(12);
    Enrich();
    EnterLevel();
    SolveWord();
    Back();
    SeeScreen("MainMenu");
    // Restart asks for confirmation here because a word has been solved. Leaving by Cancel keeps
    // that progress, so the level can be entered again and paused below.
    SeeAndLeave("Restart", "MainMenuRestartLevelConfirmationDialog");
    EnterLevel();
    Press("ShowPauseDialog");
    SeeScreen("PauseDialog");
    SeeAndLeave("Restart", "InGameRestartLevelConfirmationDialog");
    Press("Cancel");
    SeeAlone<GoToMainMenuConfirmationDialog>();
    SeeAlone<NoTurnsLeftDialog>();
    SeeAlone<NoVideoAvailableDialog>();
    SeeAlone<CheckInternetConnectionDialog>();
    SeeAlone<ProgressNotSavedDialog>();
    SeeAlone<StartupFailedDialog>();
    // A level allows three mistakes, so the third wrong word brings up the dialog.
    for (int life = 0; life < 3; ++life) SubmitWrongWord();
    SeeScreen("TryAgainDialog");
    // Manual mode holds the video open for its picture. Accept then lets it pay out, which closes
    // TryAgainDialog and gives the life with which the level can still be won.
    Do("sheets manual");
    Press("OnGetOneMoreLife");
    SeeSheet("rewarded");
    Do("sheets accept");
    WaitForNoScreen("TryAgainDialog");
    Win();
    SeeScreen("RateUsDialog");
    Do("sheets manual");
    Press("Confirm");
    SeeSheet("review");
  }

  void Interstitial() {
    // With no interval to wait out, the first win is already followed by an interstitial.
    folders.PatchAsset("config/ads.json", R"({"inter_timeout": 0})");
    StartAtLevel(11);
    EnterLevel();
    Do("sheets manual");
    Win();
    SeeSheet("interstitial");
  }

  void RareLevel() {
    // One level remains before the rare one, so a single win leads to its dialog.
    StartAtLevel(15, R"({"levels_before_rare": 1})");
    See("menu_hard_level");
    EnterLevel();
    Win();
    SeeScreen("PlayRareLevelDialog");
    // Close asks whether to skip the rare level; Cancel there returns to the offer, whose Play is
    // pressed next.
    SeeAndLeave("Close", "SkipRareLevelConfirmationDialog");
    Press("Play");
    SeeScreen("RareLevelOpenedDialog");
    Press("Confirm");
    See("board_rare");
    Win();
    SeeScreen("RareLevelResultScreen");
  }

  void Settings() {
    // The console belongs to the development profile. Forget sets the profile back to Release for
    // the legs that follow.
    options.profile = BuildProfile::Development;
    StartAtLevel(3);
    Press("OpenConsole");
    See("console");
    Do("key f1");
    Press("GoToSettings");
    SeeScreen("SettingsMainPage");
    // Pages left by Close return to the page that opened them, while PressAndSee goes one deeper.
    // The deletion of the player's data comes last because its dialogs lead on to a farewell and
    // not back to the settings.
    SeeAndLeave("ShowLanguagePage", "SettingsLanguagePage", "Close");
    SeeAndLeave("ShowLevelSelectionPage", "SettingsLevelSelectionPage", "Close");
    PressAndSee("ShowSettingsAboutPage", "SettingsAboutPage");
    PressAndSee("ShowPrivacySettingsPage", "SettingsPrivacyPage");
    SeeAndLeave("ShowSettingsAdsPreferencesPage", "SettingsAdsPreferencesPage", "Close");
    PressAndSee("ShowDeleteMyDataDialog", "DeleteMyDataDialog");
    PressAndSee("Confirm", "DeleteMyDataConfirmationDialog");
    PressAndSee("Confirm", "DeleteMyDataFarewellDialog");
  }

  void Shop() {
    StartAtLevel(50);
    Enrich();
    PressAndSee("GoToShop", "ShopScreen");
    Do("sheets manual");
    Press("OnBuyPress");
    SeeSheet("purchase");
    // A logged error fails a test unless it is announced, and the refused purchase below logs this
    // one. Manual mode leaves time to cut the network between the opening of the sheet and its
    // acceptance.
    AllowError("PurchasingUnavailable");
    Do("network off");
    SeeAndLeave("Accept", "PurchaseFailedDialog", "Close");
    for (int page = 2; page <= 4; ++page) {
      Do("wheel 270 480 -9");
      See(fmt::format("shop_{}", page));
    }
  }

  void Offers() {
    // Set before the start, so that the beginner pack comes up by itself in the menu; Forget
    // clears it again. The remaining offers are opened directly by SeeOffers.
    showsOffers = true;
    StartAtLevel(5);
    Enrich();
    SeeScreen("BeginnerPackDialog");
    Press("Close");
    See("menu_with_offer");
    SeeOffers<PerfectPackDialog, SmartCollectionPackDialog, ChooseOneGoldBowlPackDialog, ChooseOneHintBucketPackDialog,
              ChooseOneYourFortunePackDialog, OnePlusOneBuyOneGetMorePaidPackDialog, OnePlusOneGetItAllPaidPackDialog,
              OnePlusOneWordySalePaidPackDialog, BestDealsChampionsPackDialog, BestDealsFlashSalePackDialog,
              BestDealsGoldenPackDialog, BestDealsNoAdsPackDialog, BestDealsSecretTreasurePackDialog,
              NoAdsPackDialog>();
  }

  void DailyChallenges() {
    showsDailyNotice = true;
    // Noon on the last day of a month of 30 days. Days 1 to 28 are registered below as completed,
    // which leaves two to be won by play: the first win shows the ordinary result, the second
    // completes the month.
    options.now = std::chrono::sys_days(std::chrono::September / 30 / 2026) + 12h;
    StartAtLevel(12);
    SeeScreen("DailyChallengeNewDialog");
    Press("OnOpenCalendarClicked");
    SeeSlides("DailyChallengesTutorialDialog");
    auto& record = Resolve<DailyChallengesPersistentData>();
    for (int day = 1; day < 29; ++day) record.RegisterDateAsCompleted({2026, 9, day});
    // Takes away the date that the registrations above stashed for the calendar's animation, since
    // none of those days was really played.
    record.PopStashedDateForAnimation();
    Press("Play");
    SolveWord();
    See("board_daily");
    Back();
    SeeScreen("DailyChallengesScreen");
    PressAndSee("Play", "DailyChallengeMainMenuRestartDialog");
    Press("Continue");
    Win();
    SeeScreen("DailyChallengeLevelResultScreen");
    Press("GoToDailyChallenges");
    Wait(4s);
    Press("Play");
    Win();
    See("month_complete", 5s);
    Press("GoToDailyChallenges");
    See("calendar_complete", 5s);
    // With the whole month won, Play can only offer to repeat a day, and that brings up the
    // calendar's own restart dialog.
    PressAndSee("Play", "DailyChallengeCalendarRestartDialog");
    showsDailyNotice = false;
  }

  // Goes on with the last player, whose gallery then holds both kinds of picture.
  void Events() {
    // The first event borrows the longest title.
    std::string title;
    // Runs before Quit, because it reads the strings of the game that is still running. On equal
    // lengths ranges::max keeps its first argument, the earlier title. The search ends at the
    // first number without a name.
    for (int event = 1; Localization().Contains(fmt::format("event_name_{}", event)); ++event) {
      title = std::ranges::max(title, Localize(fmt::format("event_name_{}", event)), {}, std::ranges::size);
    }
    Quit();
    folders.PatchAsset(fmt::format("strings/{}.json", GetParam()), Json::Object({{"event_name_1", title}}).Compact());
    showsEvents = true;
    folders.PatchAsset("config/periodic_events_settings.json", R"({"time_before_first_event_in_hours": 1})");
    Start();
    WaitForScreen("MainMenu");
    // The first event is set to come one hour in, so two hours away are enough for it.
    ReturnToMenuAfter(2h);
    SeeScreen("PeriodicEventNewDialog");
    Press("OnPlayEventClicked");
    SeeSlides("PeriodicEventsTutorialDialog");
    Press("PlayLevel");
    WaitForPuzzle();
    See("board_event");
    Win();
    SeeScreen("PeriodicEventLevelResultScreen");
    PressAndSee("GoToEvent", "PeriodicEventScreen");
    Back();
    See("menu_with_banners", 3s);

    auto& record = Resolve<PeriodicEventsPersistentData>();
    // The levels are kept in a variable of the loop because the view below refers to them and must
    // not outlive them. The first is dropped since it was won by play above. A return to the menu
    // is needed only where a level has stashed a reward: the last level brings the event's reward,
    // earlier ones a stage's.
    for (const auto levels = record.CurrentEvent()->Info().LevelIds();
         const auto& level : levels | std::views::drop(1)) {
      record.RegisterLevelAsCompleted(level);
      if (!record.HasStashedReward()) continue;
      ReturnToMenuAfter(0h);
      SeeScreen(level == levels.back() ? "PeriodicEventRewardDialog" : "PeriodicEventStageRewardDialog");
      Press("Confirm");
      Wait(2s);
    }
    See("menu_event_complete", 3s);
    PressAndSee("RewardGallery", "RewardGallery");
    Back();

    ReturnToMenuAfter(1000h);
    // Marking the next event as shown keeps its notice from covering the menu. One completed level
    // then makes it an event that was begun and not finished, which is what the fail dialog is
    // for.
    record.SetNewEventShown();
    record.RegisterLevelAsCompleted(record.CurrentEvent()->Info().LevelIds().front());
    // The duration is read before the clock moves, while the event is still the current one; the
    // extra hour carries the player past its end.
    ReturnToMenuAfter(std::chrono::hours(record.CurrentEvent()->Info().DurationInHours + 1));
    SeeScreen("PeriodicEventFailDialog");
  }

  void ExpectEveryScreenSeen() {
    // Compares by the name of the component type, the same name that See collects from the open
    // screens. A new screen template therefore fails the tour until a leg stops at it.
    for (const auto& screen : AllScreenTemplates()) {
      EXPECT_TRUE(_seen.contains(std::string(screen.ComponentType().Name()))) << screen.Name() << " is not on the tour";
    }
  }

  // The largest balance that the counters hold, which every count must show whole or shortened, but never cut.
  void Enrich() {
    constexpr int kMost = std::numeric_limits<int>::max();
    Resolve<CurrencyService>().AddCurrency({.CurrencyType = CurrencyType::Coins, .ChangeValue = kMost});
    for (const auto name : EnumValues<BoosterName>()) Resolve<UserData>().GrantBoosters(name, kMost);
    // Whatever the player owned before, the balance must stop exactly at the limit and not wrap
    // round. A failed ASSERT returns from Enrich alone; the leg goes on.
    ASSERT_EQ(Resolve<CurrencyService>().GetCurrencyAmount(CurrencyType::Coins), kMost);
  }

  // Ends the game; the next is a new player's, with the shipped settings.
  void Forget() {
    // The game has to end before its folders go, or it could still use or write them. Removing the
    // assets undoes the patches of the last leg; the locale stays, as it belongs to the whole
    // test.
    Quit();
    std::filesystem::remove_all(folders.Data());
    std::filesystem::remove_all(folders.Assets());
    options.profile = BuildProfile::Release;
    showsOffers = false;
  }

 private:
  void See(std::string_view name, Seconds settling = 1s) {
    Wait(settling);
    // Counted once per stop, so the pictures of one stop share a number across the windows: the
    // first is en_360x800_001_splash.png for the narrow one.
    ++_stop;
    for (const Vec2Int window : kWindows) {
      const auto picture = fmt::format("{}_{}x{}_{:03}_{}.png", GetParam(), window.x, window.y, _stop, name);
      SCOPED_TRACE(picture);
      GetEngine().display.size = window;
      // The layout needs frames to follow the new size; measuring at once would see the old one.
      GetEngine().RunFrames(2);
      const ScreenView screen = Look();
      _seen.insert(screen.screens.begin(), screen.screens.end());
      for (const NodeView& view : screen.nodes) Inspect(screen, view, window);
      // The check resolves the board, so it is kept to the state and screen in which a level is
      // being played.
      if (screen.state == "GameplayState" && screen.Shows("GameplayUi")) ExpectFreeLettersWhole();
      if (const char* folder = std::getenv("MORNETTA_TOUR_PICTURES")) Shot(std::filesystem::path(folder) / picture);
    }
  }

  // A missing string needs no check of its own: it is a logged error.
  static void Inspect(const ScreenView& screen, const NodeView& view, Vec2 window) {
    // The tighter axis sets the scale. For 360x800 the ratios are 0.333 and 0.417, so 40 pixels
    // count as 120 units; for 1280x720 the height decides with 0.375, and 45 pixels make the same
    // 120. Rounding keeps float noise from failing a size that is exactly at the limit.
    const Vec2 pixelsPerUnit = window / kReferenceFrame;
    const auto units = [&](float pixels) { return std::round(pixels / std::min(pixelsPerUnit.x, pixelsPerUnit.y)); };
    if (view.text) {
      EXPECT_FALSE(view.clipped) << "Clipped: " << *view.text;
      // A brace left in the text is a placeholder that got no value.
      EXPECT_EQ(view.text->find('{'), std::string::npos) << "Not filled in: " << *view.text;
      // The parent is an index into the nodes of the same look, negative for a node without one,
      // and must be tested before it is used.
      const bool onTile = view.parent >= 0 && screen.nodes[view.parent].Has("CellView");
      if (onTile && !view.text->empty()) {
        EXPECT_GE(units(view.textSize), Theme::kSmallestTextSize) << "Too small to read: " << *view.text;
      }
    }
    // The developers' tab is slim on purpose, to cover nothing.
    if (view.tappable && (view.Has("Button") || view.Has("HitBox")) && view.name != "OpenConsole") {
      // The shorter side decides, because a long but flat button is still hard to hit.
      EXPECT_GE(units(std::min(view.rect.width, view.rect.height)), Theme::kTouchSize) << "Too small: " << view.name;
    }
  }

  // No tile of a higher layer lies over the letters of a free one.
  void ExpectFreeLettersWhole() {
    const auto& board = Resolve<Board>();
    for (const auto& cell : board.Cells()) {
      const CellView* view = board.TryGetCellViewByCell(cell);
      if (!view || !cell->IsFree() || !cell->IsVisible()) continue;
      const Node& syllable = *view->GetNode().Find("Syllable");
      const auto& text = syllable.Require<Text>();
      const Rect room = GetEngine().ScreenRect(syllable);
      // Fitted sizes are in the node's own units, and the scale brings them to the screen. A node
      // 200 wide that covers 100 pixels has scale 0.5, so letters 120 wide at font size 60 take a
      // box of 60 by 30 around its centre.
      const float scale = room.width / syllable.Size().x;
      const Vec2 letters{text.FittedSize().x * scale, text.FittedFontSize() * scale};
      const Rect box{room.Center().x - letters.x / 2, room.Center().y - letters.y / 2, letters.x, letters.y};
      for (const auto& other : board.Cells()) {
        const CellView* above = board.TryGetCellViewByCell(other);
        // The tile itself drops out here too, as its layer is not above its own. Used and hidden
        // tiles cover nothing. A free tile may be overlapped at its edge, as long as the letters'
        // box stays clear.
        if (!above || other->Layer() <= cell->Layer() || other->IsUsed() || !other->IsVisible()) continue;
        EXPECT_TRUE(box.Intersection(GetEngine().ScreenRect(above->GetNode())).IsEmpty())
            << cell->Syllable().ToString() << " is free, but " << other->Syllable().ToString() << " covers its letters";
      }
    }
  }

  void SeeScreen(std::string_view screen) {
    WaitForScreen(screen);
    See(screen, 2s);
  }
  void SeeSheet(std::string_view sheet) {
    // Needs manual sheets, as one that answers by itself could be gone before the picture.
    WaitUntil([&] { return Look().sheet == sheet; }, sheet);
    See(sheet);
  }
  void PressAndSee(std::string_view button, std::string_view screen) {
    Press(button);
    SeeScreen(screen);
  }
  void SeeAndLeave(std::string_view button, std::string_view screen, std::string_view wayOut = "Cancel") {
    PressAndSee(button, screen);
    Press(wayOut);
    // Waits until the screen is really gone, so that the next press reaches the one beneath it.
    WaitForNoScreen(screen);
    Wait(0.5s);
  }
  void SeeSlides(std::string_view screen) {
    // The slides share one screen, so its name cannot tell them apart; the third Continue leaves
    // it.
    for (int slide = 0; slide < 3; ++slide) {
      SeeScreen(screen);
      Press("Continue");
    }
    Wait(2s);
  }
  // For one that takes long to come by itself.
  template <class Screen, class... Payload>
  void SeeAlone(Payload... payload) {
    // Opens the screen without the events that normally lead to it, and hides it without an
    // animation so that it cannot appear in the next stop's picture.
    auto& screen = Resolve<IUiService>().ShowScreen<Screen>(payload...);
    See(TypeId::Of<Screen>().Name());
    screen.HideImmediately();
  }
  template <class... Dialogs>
  void SeeOffers() {
    (SeeAlone<Dialogs>(SpecialOfferDialogPayload{}), ...);
  }

  void Win() {
    // The signal stands in for solving the board and carries the loaded level, which must
    // therefore be there first.
    WaitForPuzzle();
    Resolve<SignalBus>().Fire(LevelCompleted{Resolve<LevelLoader>().LoadedLevelInfo()});
  }
  void ReturnToMenuAfter(std::chrono::hours away) {
    // The clock takes seconds: 2h is sent as 7200. The detour through the daily challenges makes
    // the menu open anew, which is when its notices and rewards come up; 0h does just that.
    Do(fmt::format("clock {}", std::chrono::seconds(away).count()));
    Resolve<AppCore>().GoToDailyChallenges();
    Resolve<AppCore>().GoToMainMenu();
  }

  int _stop = 0;
  std::set<std::string> _seen;
};

TEST_P(Tour, EveryScreenFitsEveryWindow) {
  for (const auto leg : {&Tour::FirstStart, &Tour::Boosters, &Tour::Boards, &Tour::Level, &Tour::RareLevel,
                         &Tour::Settings, &Tour::Shop, &Tour::Offers, &Tour::Interstitial}) {
    (this->*leg)();
    // Runs between the legs so that none inherits a player, a patch or a profile from the one
    // before.
    Forget();
  }
  // These two stand outside the loop because Events needs the player that DailyChallenges leaves
  // behind. The final check must follow them, as it counts the screens of the whole tour.
  DailyChallenges();
  Events();
  ExpectEveryScreenSeen();
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::Values("en", "es"), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace mornetta
