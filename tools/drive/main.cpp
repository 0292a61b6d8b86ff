/*
 * Reads commands from standard input and writes each answer as one compact line of JSON. The
 * options are checked and converted before the driver is built, so a bad value ends the run before
 * a game starts. The loop ends with the input or when a command has quit the game. An exception
 * that gets this far is printed to standard error and gives a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include <fmt/format.h>

#include "drive/driver.hpp"
#include "engine/core/errors.hpp"
#include "engine/locale/date_time.hpp"
#include "engine/locale/text.hpp"
#include "platform/command_line.hpp"
#include "platform/desktop/desktop_device.hpp"

namespace mornetta {
namespace {

constexpr int kLongestSide = 8192;

BuildProfile ParseProfile(const std::string& text) {
  if (text == "release") return BuildProfile::Release;
  if (text == "development") return BuildProfile::Development;
  if (text == "editor") return BuildProfile::Editor;
  throw ArgumentException(fmt::format("--profile: '{}' is not release, development or editor.", text));
}

Vec2Int ParseSize(const std::string& text) {
  const auto sides = Split(text, 'x');
  const auto side = [&](int index) {
    // Zero stands for any failure, whether a missing side or text that is no number, and falls
    // below the lower limit. "540" splits into one part, so the count is tested before the index
    // is used.
    const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
    if (pixels >= 1 && pixels <= kLongestSide) return pixels;
    throw ArgumentException(fmt::format("--size: '{}' is not a size like 540x960.", text));
  };
  return {side(0), side(1)};
}

// The simulated clock stays in the time zone that this computer has at the start.
void SetStart(HeadlessOptions& options, const std::string& localTime) {
  const SystemClock system;
  if (localTime.empty()) {
    options.now = system.Now();
    options.utcOffset = system.UtcOffset(options.now);
    return;
  }
  const auto local = DateTime::ParseExact(localTime, "yyyy-MM-ddTHH:mm:ss");
  if (!local) throw ArgumentException(fmt::format("--now: '{}' is not a time like 2026-03-07T12:00:00.", localTime));
  const IClock::Instant asUtc(std::chrono::seconds(local->ToUnixSeconds()));
  // The offset depends on the instant, and the instant on the offset, so it is looked up twice:
  // once for the local time read as UTC, then for the corrected instant. With an offset of two
  // hours, 12:00 is asked about again as 10:00 UTC, where the clock then starts.
  options.utcOffset = system.UtcOffset(asUtc - system.UtcOffset(asUtc));
  options.now = asUtc - options.utcOffset;
}

int Drive(int argc, char** argv) {
  CLI::App program("Plays Mornetta with no window: a command a line in, a line of JSON out.", "mornetta-drive");
  FolderOptions folders;
  HeadlessOptions options;
  std::string profile = "release";
  std::string size = "540x960";
  std::string now;
  folders.AddTo(program);
  program.add_option("--profile", profile, "release, development or editor")->capture_default_str();
  program.add_option("--now", now, "The local time at the start, like 2026-03-07T12:00:00");
  program.add_option("--seed", options.seed, "Seeds every random source")->capture_default_str();
  program.add_option("--size", size, "The screen in pixels")->capture_default_str();
  program.add_option("--locale", options.locale, "The device's language")->capture_default_str();
  // On a parse error, and on a request for help, this macro returns from Drive with the parser's
  // exit code.
  CLI11_PARSE(program, argc, argv);

  options.profile = ParseProfile(profile);
  options.size = ParseSize(size);
  SetStart(options, now);
  options.dataFolder = folders.DataFolder();
  options.assetFolders = folders.assets;
  options.settingsFile = folders.settings;

  Driver driver(options);
  // HasQuit is tested before the read, so a quit does not wait for one more line.
  for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
    // The flush lets a program at the other end of a pipe read this answer before it sends its
    // next command. A blank line gets no answer.
    if (!IsBlank(line)) std::cout << driver.Execute(line).Compact() << '\n' << std::flush;
  }
  driver.Quit();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace mornetta

int main(int argc, char** argv) try { return mornetta::Drive(argc, argv); } catch (const std::exception& error) {
  fmt::print(stderr, "mornetta-drive: {}\n", error.what());
  return EXIT_FAILURE;
}
