#include <filesystem>
#include <functional>
#include <memory>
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
    Wait(20s);
    EXPECT_THAT(Look().screens, ElementsAre("LoadingScreen"));
    Do("sheets decline");
    WaitUntil([&] { return Look().sheet != sheet; });
    Do("sheets manual");
  }
  WaitForScreen("MainMenu");
  Wait(1s);
  EXPECT_EQ(Resolve<IUiService>().ScreenCanvas().GetNode().GetAllInChildren<UiScreen>().size(), 1);

  Restart();
  Do("sheets manual");
  WaitForScreen("MainMenu");
  EXPECT_EQ(Resolve<CustomSessionService>().SessionNumberOnStart(), 2);
}

TEST_F(StartupTest, AFailedStepIsTriedAgainWithoutThoseBeforeIt) {
  ExpectError("The step broke.");
  const auto flaky = ScriptedStep::Taking(0.1s, 2);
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
  StartWithSteps([](BootstrapSteps& list) { list.steps.back() = ScriptedStep::Taking(0.1s); });
  WaitForScreen("StartupFailedDialog");
}

TEST_F(StartupTest, ABrokenLevelDatabaseCanBeMendedAndTriedAgain) {
  const std::string database = "levels/Level Database EN.json";
  ExpectError("Level Database EN.json");
  folders.WriteAsset(database, "[{");
  Start();
  WaitForScreen("StartupFailedDialog");
  std::filesystem::copy_file(ShippedAssetsFolder() / database, folders.Assets() / database,
                             std::filesystem::copy_options::overwrite_existing);
  Press("Try again");
  WaitForScreen("GameplayUi");
}

TEST_F(StartupTest, APlayerOfTheOldVersionKeepsTheirLevel) {
  beforeGame = [](HeadlessEngine&) { Prefs().SetString("user", R"({"current_level_index": 2})"); };
  Start();
  WaitForScreen("MainMenu");
  Wait(1s);
  EXPECT_TRUE(Look().Find("Level 3"));
  EXPECT_FALSE(Prefs().HasKey("user"));
}

}  // namespace
}  // namespace mornetta
