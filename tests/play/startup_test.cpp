/*
 * Runs the start-up to its first screen or to its failure dialog, with sheets left unanswered,
 * steps that break and damaged files. Files and saved data are put in place before Start, while
 * steps are swapped in a game already held at its splash screen. An error that a case provokes is
 * announced beforehand with ExpectError.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "app/states/bootstrap_state.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/services/app_services.hpp"
#include "foundation/ui/ui_service.hpp"
#include "play/play_fixture.hpp"
#include "support/scripted_step.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;

class StartupTest : public PlayTest {
 protected:
  // The game's own start-up waits on its splash screen for good, while a second one runs the edited steps.
  void StartWithSteps(const std::function<void(BootstrapSteps&)>& edit) {
    // At 10000 seconds of splash the first run does not reach the steps during a test, so they can
    // still be edited. The second run takes _shortSplash, a default config that the patched file
    // does not touch.
    folders.PatchAsset("config/bootstrap.json", R"({"splashscreen_seconds": 10000})");
    SavePlayerAtLevel(2);
    Start();
    auto& container = GetEngine().GetContainer();
    const auto steps = container.ResolveShared<BootstrapSteps>();
    edit(*steps);
    container.Create<BootstrapState>(Resolve<AppCore>(), steps, _shortSplash)->OnEnter();
  }

 private:
  BootstrapConfig _shortSplash;
};

TEST_F(StartupTest, WaitsForThePlayersAnswersAndLeavesNoScreenBehind) {
  SavePlayerAtLevel(2);
  Start();
  Do("sheets manual");
  EXPECT_THAT(Look().screens, ElementsAre("Splashscreen"));
  for (const char* sheet : {"consent", "permission"}) {
    WaitUntil([&] { return Look().sheet == sheet; }, sheet);
    Wait(1s);
    const auto busy = Do("stats").At("busy").AsInt();
    Wait(20s);
    EXPECT_EQ(Do("stats").At("busy").AsInt(), busy) << "the game rests under " << sheet;
    EXPECT_THAT(Look().screens, ElementsAre("LoadingScreen"));
    Do("sheets decline");
    WaitUntil([&] { return Look().sheet != sheet; });
    // Back to manual, so that the next sheet waits for an answer too instead of being declined at
    // once.
    Do("sheets manual");
  }
  WaitForScreen("MainMenu");
  Wait(1s);
  // Counts the nodes under the canvas, so a closed screen that was left in the tree is found as
  // well.
  EXPECT_EQ(Resolve<IUiService>().ScreenCanvas().GetNode().GetAllInChildren<UiScreen>().size(), 1);

  Restart();
  Do("sheets manual");
  WaitForScreen("MainMenu");
  EXPECT_EQ(Resolve<CustomSessionService>().SessionNumberOnStart(), 2);
}

TEST_F(StartupTest, AFailedStepIsTriedAgainWithoutThoseBeforeIt) {
  ExpectError("The step broke.");
  const auto flaky = ScriptedStep::Taking(0.1s, 2);
  // The step fails twice and passes on its third run. The back key must not retry: five seconds
  // after it, started still equals the attempt. The session number stays 1 over all three runs, so
  // the session is not counted again.
  StartWithSteps([&](BootstrapSteps& list) { list.steps.insert(list.steps.begin() + 3, flaky); });
  for (int attempt = 1; attempt <= 2; ++attempt) {
    WaitForScreen("StartupFailedDialog");
    Back();
    Wait(5s);
    EXPECT_EQ(flaky->started, attempt);
    Press("Try again");
  }
  WaitForScreen("MainMenu");
  EXPECT_EQ(Resolve<CustomSessionService>().SessionNumberOnStart(), 1);
}

TEST_F(StartupTest, ALastStepThatNeverSaysItIsDoneDoesNotHoldTheLoadingScreen) {
  ExpectError("InitializeFinished");
  // The new last step ends normally but does not report InitializeFinished, and the start must
  // then fail openly instead of waiting on.
  StartWithSteps([](BootstrapSteps& list) { list.steps.back() = ScriptedStep::Taking(0.1s); });
  WaitForScreen("StartupFailedDialog");
}

TEST_F(StartupTest, ABrokenLevelDatabaseCanBeMendedAndTriedAgain) {
  const std::string database = "levels/Level Database EN.json";
  ExpectError("Level Database EN.json");
  folders.WriteAsset(database, "[{");
  Start();
  WaitForScreen("StartupFailedDialog");
  // The broken file is already there, so without overwrite_existing the copy would throw.
  std::filesystem::copy_file(ShippedAssetsFolder() / database, folders.Assets() / database,
                             std::filesystem::copy_options::overwrite_existing);
  Press("Try again");
  WaitForScreen("GameplayUi");
}

TEST_F(StartupTest, APlayerOfTheOldVersionKeepsTheirLevel) {
  // The old index counts from zero, so 2 is shown as Level 3. The key is gone once its level has
  // been taken over.
  beforeGame = [](HeadlessEngine&) { Prefs().SetString("user", R"({"current_level_index": 2})"); };
  Start();
  WaitForScreen("MainMenu");
  Wait(1s);
  EXPECT_TRUE(Look().Find("Level 3"));
  EXPECT_FALSE(Prefs().HasKey("user"));
}

// The same bytes every run, of no known format.
std::string Noise() {
  std::string bytes(3000, '\0');
  std::minstd_rand random(7);
  std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
  return bytes;
}

struct BrokenAsset {
  std::string name;
  std::string key;
  std::string bytes;

  friend void PrintTo(const BrokenAsset& asset, std::ostream* out) { *out << asset.key; }
};

class ABrokenAsset : public PlayTest, public testing::WithParamInterface<BrokenAsset> {};

// Each is logged with its file, and left out or stood in for, and the game starts and plays on.
TEST_P(ABrokenAsset, IsLoggedAndLeftOut) {
  const auto& [name, key, bytes] = GetParam();
  folders.WriteAsset(key, bytes);
  ExpectError(key);
  // Allowed but not required: a broken text file leaves keys without a text, while a broken
  // picture need not.
  AllowError("There is no text for the key");
  StartAtLevel(2);
  EnterLevel();
  SolveWord();
}

// PngInAnSvg gives its length of 16 because the zero bytes in it would otherwise end the string
// after eight. The names keep cases apart that share a file, as Logo and PngInAnSvg do.
INSTANTIATE_TEST_SUITE_P(
    Startup, ABrokenAsset,
    testing::Values(BrokenAsset{"Logo", "art/brand/logo.svg", Noise()},
                    BrokenAsset{"Mascot", "art/brand/mascot.svg", Noise()},
                    BrokenAsset{"Background", "art/ui/background.svg", Noise()},
                    BrokenAsset{"StudioPicture", "art/brand/studio.svg", Noise()},
                    BrokenAsset{"GlowWithoutAWidth", "art/ui/glow.svg",
                                R"(<svg xmlns="http://www.w3.org/2000/svg" height="256"><circle r="9"/></svg>)"},
                    BrokenAsset{"PngInAnSvg", "art/brand/logo.svg", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
                    BrokenAsset{"Button", "art/ui/button_green.svg", Noise()},
                    BrokenAsset{"Tile", "art/tiles/free.svg", Noise()},
                    BrokenAsset{"Texts", "strings/en.json", R"({"studio_name": "Vantorel", "loading_text": )"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace mornetta
