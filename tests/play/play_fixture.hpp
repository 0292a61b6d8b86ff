#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/container/container.hpp"
#include "support/test_folders.hpp"

namespace mornetta {

// The base of whole-game scenarios. A step that cannot be taken throws, with what was on the screen, and so ends the
// test. Any logged error that the test did not allow fails it.
//
//   folders.PatchAsset("config/energy.json", R"({"enabled": true})");
//   Start();
//   Press("StartNewGame");
//   WaitForScreen("GameplayUi");
//   Kill();
//   Start();
class PlayTest : public testing::Test {
 protected:
  static constexpr Seconds kPatience = 30s;

  PlayTest() { QuietConsole(); }
  void TearDown() override;

  // Launches the game on the test's data folder. The clock goes on from where the last run left it.
  void Start();
  // Saves a player who has seen the tutorial and both booster introductions and is to play that level (from 1) next.
  // `more` holds further members of the player's record, such as `{"levels_before_rare": 1}`.
  void SavePlayerAtLevel(int levelNumber, std::string_view more = "{}");
  // Starts as that player, and waits for the main menu.
  void StartAtLevel(int levelNumber, std::string_view more = "{}");
  // Presses the menu's play or continue button, and waits until the level can be played.
  void EnterLevel();
  // As a closed window does.
  void Quit();
  // As a killed process does: only what is on the disk now is left.
  void Kill();
  void Restart();

  void Wait(Seconds duration) { GetEngine().Run(duration); }
  void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                 Seconds longest = kPatience);
  // Until the screen is shown and input is on.
  void WaitForScreen(std::string_view screen);
  void WaitForNoScreen(std::string_view screen);
  void WaitForState(std::string_view state);

  // Waits until something with that name or text can be tapped and has stopped moving, then taps it.
  void Press(std::string_view nameOrText);
  void Tap(const NodeView& view) { GetEngine().Tap(*view.node); }
  void Drag(const NodeView& from, const NodeView& to) { GetEngine().Drag(*from.node, *to.node); }
  void Back() { GetEngine().PressKey(Key::Escape); }
  // Any of the driver's commands, which must succeed: `Do("network off")`.
  Json Do(std::string_view command);
  // The parameters of each event of that name since the driver's `events` was last asked.
  std::vector<Json> Reported(std::string_view name, std::string_view destination = "firebase");

  // The puzzle, by taps alone, on whatever level is loaded. Each first waits until the player may move.
  // Docks any free tiles that spell "ba-na-na".
  void DockTiles(std::string_view syllables);
  void PressSubmit();
  // Solves the first clue, and returns when the turn is over. The dock must be empty.
  void SolveWord();
  // Returns as the level is won.
  void SolveLevel();
  void SubmitWrongWord();
  // Until a clue is on offer, input is on and the board is at rest.
  void WaitForPuzzle();

  // The onboarding tutorial, done as a player would: by what its hand and its buttons show.
  // Waits until a step takes input, and returns its number; 0 when the guidance is over.
  int WaitForTutorialStep();
  // Returns when that step takes input, or when there are no more.
  void PlayTutorialSteps(int untilStep = -1);
  // The steps and the rest of the level; returns as it is won.
  void FinishTutorial();

  ScreenView Look() { return GetDriver().Look(); }
  bool Shows(std::string_view screen);
  bool CanPress(std::string_view nameOrText) { return Look().FindTappable(nameOrText) != nullptr; }
  void Shot(const std::filesystem::path& file) { GetEngine().Shot(file); }

  template <class Service>
  Service& Resolve() {
    return GetEngine().GetContainer().Resolve<Service>();
  }
  Driver& GetDriver();
  HeadlessEngine& GetEngine() { return GetDriver().GetEngine(); }

  // Errors that hold this text may be logged; with `ExpectError` at least one must be.
  void AllowError(std::string text) { _allowed.push_back({std::move(text), false}); }
  void ExpectError(std::string text) { _allowed.push_back({std::move(text), true}); }

  // These count from the next `Start`.
  TestFolders folders;
  // Special offers stay out of a scenario that does not ask for them.
  bool showsOffers = false;
  // So do periodic events, and the notice that presents the daily challenges.
  bool showsEvents = false;
  bool showsDailyNotice = false;
  HeadlessOptions options;
  std::function<void(HeadlessEngine&)> beforeGame;

 private:
  struct AllowedError {
    std::string text;
    bool required = false;
  };

  void Stop();

  std::unique_ptr<Driver> _driver;
  std::vector<AllowedError> _allowed;
  std::vector<std::string> _errors;
};

}  // namespace mornetta
