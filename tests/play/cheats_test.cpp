/*
 * Plays the game through its cheat console, both by pressing the console's buttons and by sending
 * "cheat" commands to the driver, and checks the wallet, the saved player and the loaded level
 * afterwards. The fixture picks the Development profile, which a test can replace until it starts
 * the game. Amounts are mostly checked as differences, so the starting value has to be read before
 * the cheat runs.
 */
#include <algorithm>

#include "engine/signals/signal_bus.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/signals/cheat_signals.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "play/play_fixture.hpp"

namespace mornetta {
namespace {

using testing::HasSubstr;

class CheatsTest : public PlayTest {
 protected:
  CheatsTest() { options.profile = BuildProfile::Development; }

  int Coins() { return Resolve<CurrencyService>().GetCurrencyAmount(CurrencyType::Coins); }
  std::string Refusal(std::string_view command) { return GetDriver().Execute(command).At("why").AsText(); }

  // A failed ASSERT_TRUE here ends only this helper, not the test that called it.
  void ExpectTheTabToCoverNoControl() {
    Wait(1s);
    const auto view = Look();
    const auto* tab = view.FindTappable("OpenConsole");
    ASSERT_TRUE(tab);
    for (const auto& control : view.nodes) {
      if (control.tappable && control.node != tab->node)
        EXPECT_TRUE(control.rect.Intersection(tab->rect).IsEmpty()) << control.name;
    }
  }
};

TEST_F(CheatsTest, AReleaseBuildHasNoConsole) {
  options.profile = BuildProfile::Release;
  StartAtLevel(3);
  const int coins = Coins();
  Do("key f1");
  EXPECT_FALSE(Look().Find("Console"));
  EXPECT_FALSE(Look().Find("OpenConsole"));
  EXPECT_THAT(Refusal("cheat Add 50 coins"), HasSubstr("release"));
  EXPECT_EQ(Coins(), coins);
}

TEST_F(CheatsTest, TheConsoleOpensByKeyOrTabAndKeepsTheBackKeyFromTheGame) {
  StartAtLevel(12);
  ExpectTheTabToCoverNoControl();
  const int coins = Coins();
  Press("OpenConsole");
  Press("Add 50 coins");
  EXPECT_EQ(Coins(), coins + 50);
  Press("Complete Level");
  EXPECT_TRUE(Look().Find("This needs a level, and none is loaded."));
  Do("key f1");

  Press("GoToSettings");
  ExpectTheTabToCoverNoControl();
  Back();
  EnterLevel();
  ExpectTheTabToCoverNoControl();
  Do("key f1");
  Press("MAX reward");
  Wait(7s);
  // Back must close the console and go no further: if it reached the game as well, the level would
  // be left and the state below would differ.
  Back();
  Wait(1s);
  EXPECT_FALSE(Look().Find("Console"));
  EXPECT_EQ(Look().state, "GameplayState");
}

TEST_F(CheatsTest, LevelActionsNeedALevel) {
  StartAtLevel(3);
  const int index = Resolve<UserData>().LevelIndex();
  for (const auto* command : {"cheat Complete Level", "cheat Skip 5 levels", "cheat Add 10 lives"}) {
    EXPECT_THAT(Refusal(command), HasSubstr("needs a level"));
  }
  EXPECT_THAT(Refusal("cheat Fly"), HasSubstr("Unknown"));

  EnterLevel();
  // The two signals weigh 1 and 10, so one of each gives 11, while two of the same kind would give
  // 2 or 20.
  int signals = 0;
  const auto next = Resolve<SignalBus>().Subscribe<NextLevelRequested>([&] { signals += 1; });
  const auto previous = Resolve<SignalBus>().Subscribe<PreviousLevelRequested>([&] { signals += 10; });
  Do("cheat Next level");
  Do("cheat Previous level");
  EXPECT_EQ(signals, 11);
  EXPECT_EQ(Resolve<UserData>().LevelIndex(), index);

  Do("cheat Add 10 lives");
  // Ten lives on top of the three the level had.
  EXPECT_EQ(Resolve<LevelLoader>().LoadedLevelInfo()->LevelProgress()->Lives(), 13);
  Do("cheat Skip 5 levels");
  WaitForState("LevelCompleteState");
  // The index ends six further on, not five, because the command also finishes in
  // LevelCompleteState.
  EXPECT_EQ(Resolve<UserData>().LevelIndex(), index + 6);
}

TEST_F(CheatsTest, HintsGoToTheBoostersInUse) {
  // The unpatched pass has to come first, as nothing takes the patch back.
  for (const bool multiple : {true, false}) {
    if (!multiple) folders.PatchAsset("config/boosters.json", R"({"enable_multiple_boosters_system": false})");
    StartAtLevel(3);
    auto& player = Resolve<UserData>();
    // Both counts are read anew in each pass, so hints added by the first pass don't disturb the
    // second.
    const int single = player.GetBoosterCount(BoosterName::show_syllables);
    const int fireworks = player.GetBoosterCount(BoosterName::fireworks);
    Do("cheat Add 10 hints");
    EXPECT_EQ(player.GetBoosterCount(BoosterName::show_syllables) - single, multiple ? 0 : 10);
    EXPECT_EQ(player.GetBoosterCount(BoosterName::fireworks) - fireworks, multiple ? 10 : 0);
    Quit();
  }
}

TEST_F(CheatsTest, ClearDataLeavesTheGameRunningAndTheWalletAlone) {
  StartAtLevel(12);
  // From 80 the first removal leaves 30. The second finds fewer than 50 and takes nothing, so 30
  // is also what must outlast the clearing and the restart.
  Resolve<CurrencyService>().SetCurrencyAmount(CurrencyType::Coins, 80);
  Do("cheat Remove 50 coins");
  Do("cheat Remove 50 coins");
  Do("cheat Clear data");
  EXPECT_EQ(Look().state, "MainMenuState");

  // The cleared progress shows at the next start, which goes straight into the tutorial.
  Restart();
  WaitForScreen("GameplayUi");
  EXPECT_TRUE(Resolve<LevelLoader>().LoadedLevelInfo()->IsTutorial());
  EXPECT_EQ(Coins(), 30);
}

}  // namespace
}  // namespace mornetta
