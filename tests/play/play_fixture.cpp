/*
 * Runs the whole game without a window for one test, as often as the test asks. A driver lives
 * from `Start` to `Stop`; between runs the data folder carries the saves, while the clock and the
 * logged errors are kept in the fixture. Steps that wait go through `WaitUntil`, which runs the
 * engine until a condition holds and throws with a description of the screen when time is up. At
 * the end `TearDown` closes a run that is still open and then weighs the collected errors against
 * the allowed ones.
 */
#include "play/play_fixture.hpp"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "app/game.hpp"
#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "engine/ui/event_system.hpp"

namespace mornetta {

namespace fs = std::filesystem;

void PlayTest::TearDown() {
  // This comes first because `Stop` is what collects the engine's errors; those of the last run
  // would be missed otherwise.
  if (_driver) Quit();
  const auto holds = [](const std::string& error, const AllowedError& allowed) {
    return error.find(allowed.text) != std::string::npos;
  };
  for (const auto& error : _errors) {
    if (std::ranges::none_of(_allowed, [&](const auto& allowed) { return holds(error, allowed); })) {
      ADD_FAILURE() << "Logged error: " << error;
    }
  }
  for (const auto& allowed : _allowed) {
    if (allowed.required && std::ranges::none_of(_errors, [&](const auto& error) { return holds(error, allowed); })) {
      ADD_FAILURE() << "No error was logged about: " << allowed.text;
    }
  }
}

void PlayTest::Start() {
  if (_driver) throw InvalidOperationException("The game is running already.");
  folders.PatchAsset("config/special_offers.json", fmt::format(R"({{"enabled": {}}})", showsOffers));
  // 80000 hours are more than nine years, so no event falls due in a scenario that did not ask for
  // one.
  if (!showsEvents) {
    folders.PatchAsset("config/periodic_events_settings.json", R"({"time_before_first_event_in_hours": 80000})");
  }
  // Written only when there is no such file, so a later start keeps what the game itself has
  // saved.
  if (!showsDailyNotice && !fs::exists(folders.Data() / "daily_challenges_data.sav")) {
    folders.WriteSaved("daily_challenges_data.sav", R"({"introduction_banner_screen_shown": true})");
  }
  _driver = std::make_unique<Driver>(folders.Complete(options), beforeGame);
}

void PlayTest::SavePlayerAtLevel(int levelNumber, std::string_view more) {
  // Levels are numbered from 1 and the index from 0: level 15 is saved as 14.
  auto player = Json::Object({{"main_level_index", levelNumber - 1},
                              {"tutorial_completed", true},
                              {"is_magnifier_booster_tutorial_shown", true},
                              {"is_fireworks_booster_tutorial_shown", true}});
  for (const auto& [name, value] : Json::Parse(more).Members()) player.Set(name, value);
  folders.WriteSaved("user_data.sav", player.Compact());
}

void PlayTest::StartAtLevel(int levelNumber, std::string_view more) {
  SavePlayerAtLevel(levelNumber, more);
  Start();
  WaitForScreen("MainMenu");
}

void PlayTest::EnterLevel() {
  // Which of the two buttons is there depends on the saved game, so either will do.
  WaitUntil([&] { return CanPress("StartNewGame") || CanPress("ContinueGame"); }, "a way into the level");
  Press(CanPress("StartNewGame") ? "StartNewGame" : "ContinueGame");
  WaitForScreen("GameplayUi");
  Wait(1s);
}

void PlayTest::Quit() {
  GetDriver().Quit();
  Stop();
}

// The game cannot be kept from saving as it is taken apart, so the folder is put back as it was before that.
void PlayTest::Kill() {
  const auto data = GetEngine().files.DataFolder();
  const auto atDeath = folders.Scratch("killed");
  fs::copy(data, atDeath, fs::copy_options::recursive);
  Stop();
  // A rename cannot replace a directory that still holds files, so the old one has to go first.
  fs::remove_all(data);
  fs::rename(atDeath, data);
}

void PlayTest::Restart() {
  Quit();
  Start();
}

// The clock and the errors are read after the shutdown, so that errors logged during it count, and
// before the driver is destroyed together with its engine.
void PlayTest::Stop() {
  auto& engine = GetEngine();
  engine.Shutdown();
  options.now = engine.clock.Now();
  _errors.insert(_errors.end(), engine.Errors().begin(), engine.Errors().end());
  _driver.reset();
}

void PlayTest::WaitUntil(const std::function<bool()>& condition, std::string_view what, Seconds longest) {
  if (GetEngine().RunUntil(condition, longest)) return;
  const auto screen = Look();
  throw Exception(fmt::format("Waited in vain for {}. State: {}; screens: [{}]; input: {}; sheet: {}; tappable: [{}].",
                              what, screen.state, Join(screen.screens, ", "), screen.input ? "on" : "off",
                              screen.sheet.value_or("none"), Join(screen.TappableNames(), ", ")));
}

void PlayTest::WaitForScreen(std::string_view screen) {
  WaitUntil([&] { return Shows(screen) && Input().IsEnabled(); }, screen);
}

void PlayTest::WaitForNoScreen(std::string_view screen) {
  WaitUntil([&] { return !Shows(screen); }, fmt::format("{} to close", screen));
}

void PlayTest::WaitForState(std::string_view state) {
  WaitUntil([&] { return GetDriver().GetGame().StateName() == state; }, state);
}

void PlayTest::Press(std::string_view nameOrText) {
  // A button that pulses never rests, but its middle does.
  constexpr float kRestingMove = 1;
  std::optional<Vec2> before;
  // Compares the target's centre with that of the poll before. The first poll can never succeed,
  // and a target that vanishes clears the memory, so it must be seen twice again.
  const auto isAtRest = [&] {
    const auto screen = Look();
    const auto* target = screen.FindTappable(nameOrText);
    const auto last = std::exchange(before, target ? std::optional(target->rect.Center()) : std::nullopt);
    // A move from (100, 200) to (100.6, 200.6) has a squared distance of 0.72 and counts as rest;
    // one of 2 units along an axis gives 4 and does not.
    return last && before && SquaredDistance(*last, *before) <= kRestingMove * kRestingMove;
  };
  WaitUntil(isAtRest, fmt::format("'{}' to be tappable", nameOrText));
  GetDriver().Press(nameOrText);
}

Json PlayTest::Do(std::string_view command) {
  auto answer = GetDriver().Execute(command);
  // The errors are kept before the answer is checked, so those of a failed command also reach
  // `TearDown`.
  for (const auto& error : answer.At("errors").Items()) _errors.push_back(error.AsText());
  if (!answer.At("ok").AsBool()) throw Exception(fmt::format("{}: {}", command, answer.At("why").AsText()));
  return answer;
}

std::vector<Json> PlayTest::Reported(std::string_view name, std::string_view destination) {
  std::vector<Json> found;
  // Asking uses up the events of other names as well. A second call for another name finds just
  // what was reported after this one.
  for (const Json& event : Do("events").At("events").Items()) {
    if (event.At("name") == name && event.At("destination") == destination) found.push_back(event.At("params"));
  }
  return found;
}

bool PlayTest::Shows(std::string_view screen) {
  return std::ranges::count(GetDriver().GetGame().ScreenNames(), screen) > 0;
}

Driver& PlayTest::GetDriver() {
  if (!_driver) throw InvalidOperationException("The game has not been started.");
  return *_driver;
}

}  // namespace mornetta
