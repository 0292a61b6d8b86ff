/*
 * Turns the basic commands of a line-driven session into calls on the driver and its engine.
 * BasicCommands pairs each usage text with a function, which reads its arguments by position,
 * checks their range or choice and then acts. Only look and stats fill in the Json they return.
 */
#include "drive/commands.hpp"
#include "drive/driver.hpp"

namespace mornetta {
namespace {

constexpr double kFarthestPixel = 1e6;
// About 116 days, in seconds.
constexpr double kLongestWait = 1e7;
// Some 3170 years, forwards or back.
constexpr double kLongestJump = 1e11;

// Commands count from the top, the engine from the bottom.
Vec2 Position(Driver& driver, const Arguments& arguments, int index) {
  const double x = arguments.Number(index, -kFarthestPixel, kFarthestPixel);
  const double y = arguments.Number(index + 1, -kFarthestPixel, kFarthestPixel);
  // On a display 960 high, a y of 100 becomes 860.
  return {x, driver.GetEngine().display.size.y - y};
}

Json Wait(Driver& driver, const Arguments& arguments) {
  driver.GetEngine().Run(arguments.Number(0, 0, kLongestWait));
  return {};
}

Json Look(Driver& driver, const Arguments&) { return driver.Look().ToJson(); }

Json Tap(Driver& driver, const Arguments& arguments) {
  driver.GetEngine().Tap(Position(driver, arguments, 0));
  return {};
}

Json Press(Driver& driver, const Arguments& arguments) {
  driver.Press(arguments.Word(0));
  return {};
}

Json Drag(Driver& driver, const Arguments& arguments) {
  // Each position takes two arguments, so the second begins at index 2.
  driver.GetEngine().Drag(Position(driver, arguments, 0), Position(driver, arguments, 2));
  return {};
}

Json Wheel(Driver& driver, const Arguments& arguments) {
  driver.GetEngine().Send(WheelInput{Position(driver, arguments, 0), {0, arguments.Number(2, -1000, 1000)}});
  return {};
}

// The words accepted here have to match those in the usage text of BasicCommands, as nothing
// compares the two.
Json PressKey(Driver& driver, const Arguments& arguments) {
  driver.GetEngine().PressKey(
      arguments.Choice<Key>(0, {{"escape", Key::Escape}, {"space", Key::Space}, {"f1", Key::F1}}));
  return {};
}

Json Shot(Driver& driver, const Arguments& arguments) {
  driver.GetEngine().Shot(arguments.Word(0));
  return {};
}

Json Lifecycle(Driver& driver, const Arguments& arguments) {
  using enum LifecycleInput;
  driver.GetEngine().Send(arguments.Choice<LifecycleInput>(
      0, {{"pause", Paused}, {"resume", Resumed}, {"blur", FocusLost}, {"focus", FocusGained}}));
  return {};
}

Json MoveClock(Driver& driver, const Arguments& arguments) {
  // This runs no frame itself, and a negative number sets the clock back.
  driver.GetEngine().clock.Advance(Seconds(arguments.Number(0, -kLongestJump, kLongestJump)));
  return {};
}

Json Network(Driver& driver, const Arguments& arguments) {
  driver.GetEngine().device.reachable = arguments.Choice<bool>(0, {{"on", true}, {"off", false}});
  return {};
}

Json Stats(Driver& driver, const Arguments&) {
  const auto stats = driver.GetEngine().Stats();
  return Json::Object({
      {"frames", stats.frames},
      {"redraws", stats.redraws},
      {"busy", driver.GetEngine().BusyFrames()},
      {"nodes", stats.nodes},
      {"tweens", stats.tweens},
      {"routines", stats.routines},
      {"subscriptions", stats.subscriptions},
  });
}

Json Quit(Driver& driver, const Arguments&) {
  driver.Quit();
  return {};
}

}  // namespace

// The usage text is also the grammar: its first word is the command's name, and each space stands
// for one argument. So "drag X1 Y1 X2 Y2" takes four, and alternatives are joined without spaces.
std::vector<Command> BasicCommands() {
  return {
      {"wait SECONDS", Wait},
      {"look", Look},
      {"tap X Y", Tap},
      {"press NAME", Press},
      {"drag X1 Y1 X2 Y2", Drag},
      {"wheel X Y NOTCHES", Wheel},
      {"key escape|space|f1", PressKey},
      {"shot FILE", Shot},
      {"app pause|resume|blur|focus", Lifecycle},
      {"clock SECONDS", MoveClock},
      {"network on|off", Network},
      {"stats", Stats},
      {"quit", Quit},
  };
}

}  // namespace mornetta
