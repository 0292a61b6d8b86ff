#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/storage/device_data.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "play/play_fixture.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

enum class Leave { BackKey, PauseMenu, CloseApp, Kill };

class LeavingTest : public PlayTest, public testing::WithParamInterface<Leave> {
 protected:
  LeavingTest() {
    TestLevels::Write(folders, {TestLevels::kStacked});
    folders.PatchAsset("config/energy.json", R"({"_isEnabled": false})");
  }

  // Submits the first clue's word, and gives it.
  std::string SubmitAWord() {
    WaitForPuzzle();
    const std::string word = Resolve<Dock>().IssuedWords().front()->GetSyllablesWord();
    DockTiles(word);
    PressSubmit();
    return word;
  }

  void LeaveBy(Leave leave) {
    switch (leave) {
      case Leave::BackKey:
        Back();
        break;
      case Leave::PauseMenu:
        Press("ShowPauseDialog");
        Press("GoToMainMenu");
        break;
      case Leave::CloseApp:
        Quit();
        Start();
        break;
      case Leave::Kill:
        Kill();
        Start();
        break;
    }
    WaitForScreen("MainMenu");
  }

  // What the menu offers to continue, and which words are still to be found in it.
  std::vector<std::string> WordsLeft() {
    std::vector<std::string> words;
    const auto progress = Resolve<LevelProgressStorage>().Pull("stacked");
    for (const auto& word : progress->Words().value_or(std::vector<WordRawData>())) words.push_back(word.Syllables);
    return words;
  }
};

// From the frame of the submit until well after the board takes taps again, a leave keeps the word.
TEST_P(LeavingTest, AtAnyFrameAfterACorrectWordKeepsIt) {
  constexpr int kFrames = 3 * 60;
  StartAtLevel(3);
  for (int frame = 0; frame <= kFrames; ++frame) {
    SCOPED_TRACE(fmt::format("left {} frames after the submit", frame));
    EnterLevel();
    if (Resolve<Dock>().Words().LevelWords().size() < 8) {
      Press("ShowPauseDialog");
      Press("Restart");
      Press("Confirm");
    }
    const std::string word = SubmitAWord();
    Wait(frame * HeadlessEngine::kFrame);
    LeaveBy(GetParam());

    ASSERT_TRUE(CanPress("ContinueGame"));
    const auto left = WordsLeft();
    ASSERT_EQ(left.size(), 7u);
    ASSERT_EQ(std::ranges::count(left, word), 0);
  }
}

// The last word's turn is shown for a while before the win is saved: a window closed meanwhile saves it then.
TEST_F(PlayTest, AWindowClosedWhileTheLastWordLeavesKeepsTheWin) {
  TestLevels::Write(folders, {TestLevels::kFlat});
  folders.PatchAsset("config/energy.json", R"({"_isEnabled": false})");
  StartAtLevel(3);
  for (int frame = 0; frame <= 2 * 60; frame += 15) {
    SCOPED_TRACE(fmt::format("closed {} frames after the last submit", frame));
    const int index = Resolve<UserData>().LevelIndex();
    EnterLevel();
    WaitForPuzzle();
    while (Resolve<Dock>().Words().LevelWords().size() > 1) {
      DockTiles(Resolve<Dock>().IssuedWords().front()->GetSyllablesWord());
      PressSubmit();
      Wait(3s);
    }
    DockTiles(Resolve<Dock>().IssuedWords().front()->GetSyllablesWord());
    PressSubmit();
    Wait(frame * HeadlessEngine::kFrame);
    Quit();
    Start();
    WaitForScreen("MainMenu");

    ASSERT_EQ(Resolve<UserData>().LevelIndex(), index + 1);
    ASSERT_FALSE(CanPress("ContinueGame"));
  }
}

// The last word, the win and the energy that paid for it are saved as the word is taken: a kill at any frame of the
// turn that shows it, or of the way to the result, keeps all of it, the energy spent once.
TEST_F(PlayTest, AKillAtAnyFrameAfterTheLastWordKeepsTheWinPaidOnce) {
  namespace fs = std::filesystem;
  constexpr int kFrames = 2 * 60;
  TestLevels::Write(folders, {TestLevels::kFlat});
  folders.PatchAsset("config/energy.json", R"({"_isEnabled": true, "_restoreTimeInSeconds": 100000})");
  StartAtLevel(3);
  EnterLevel();
  while (Resolve<Dock>().Words().LevelWords().size() > 1) SolveWord();
  Quit();
  const fs::path beforeTheLastWord = folders.Scratch("before the last word");
  fs::copy(folders.Data(), beforeTheLastWord, fs::copy_options::recursive);

  for (int frame = 0; frame <= kFrames; ++frame) {
    SCOPED_TRACE(fmt::format("killed {} frames after the last submit", frame));
    fs::remove_all(folders.Data());
    fs::copy(beforeTheLastWord, folders.Data(), fs::copy_options::recursive);
    Start();
    WaitForScreen("MainMenu");
    const int index = Resolve<UserData>().LevelIndex();
    const int energy = Resolve<DeviceData>().EnergyCount();
    EnterLevel();
    DockTiles(Resolve<Dock>().IssuedWords().front()->GetSyllablesWord());
    PressSubmit();
    Wait(frame * HeadlessEngine::kFrame);
    if (frame == kFrames) ASSERT_EQ(Look().state, "LevelCompleteState");
    Kill();
    Start();
    WaitForScreen("MainMenu");

    ASSERT_EQ(Resolve<UserData>().LevelIndex(), index + 1);
    ASSERT_FALSE(CanPress("ContinueGame"));
    ASSERT_EQ(Resolve<DeviceData>().EnergyCount(), energy - 1);
    Quit();
  }
}

std::string NameOf(const testing::TestParamInfo<Leave>& leave) {
  switch (leave.param) {
    case Leave::BackKey:
      return "BackKey";
    case Leave::PauseMenu:
      return "PauseMenu";
    case Leave::CloseApp:
      return "CloseApp";
    case Leave::Kill:
      return "Kill";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(By, LeavingTest,
                         testing::Values(Leave::BackKey, Leave::PauseMenu, Leave::CloseApp, Leave::Kill), NameOf);

}  // namespace
}  // namespace mornetta
