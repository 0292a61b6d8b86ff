/*
 * Builds a player, a device and a set of features from one seed, then drives the game over any
 * number of launches on the same disk. Launching creates the driver and quitting destroys it,
 * while disk, clock time, diary and the errors let through outlive it. Errors from frames,
 * commands and quitting pass one filter, which throws on those not allowed. The diary is filled
 * before an action runs, so that a crash inside it still shows what was being done.
 */
#include "soak/phone.hpp"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sanitizer/common_interface_defs.h>

#include "app/game.hpp"
#include "commerce/store/iap_service.hpp"
#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "platform/sandbox/sandbox_memory.hpp"

// Null in a build without the sanitizers.
#pragma weak __sanitizer_set_death_callback

namespace mornetta {
namespace {

constexpr std::size_t kDiaryLength = 40;

// A new player, and those about to meet a booster, a rare level, the rating request, a hard level and a bought clue.
constexpr std::array kLevelNumbers{1, 2, 3, 7, 10, 12, 15, 27, 31, 40, 100, 5000};
constexpr std::array kScreens{Vec2Int{540, 960}, Vec2Int{360, 800}, Vec2Int{1280, 720}};

template <class List>
auto OneOf(Random& random, const List& list) {
  return list[random.Range(0, static_cast<int>(list.size()))];
}

// Set by the latest phone to be built, and shared by the whole process as signal handlers take no
// context.
std::function<std::string()> lastWords;

void PrintLastWords() {
  // Emptied before it is called, so a second crash, or an abort after the sanitizer's callback,
  // does not print it again.
  if (lastWords) std::fputs(std::exchange(lastWords, {})().c_str(), stderr);
}

void OnCrash(int signal) {
  // With the default action back, the raise below ends the process by the same signal instead of
  // coming back here.
  std::signal(signal, SIG_DFL);
  PrintLastWords();
  std::raise(signal);
}

}  // namespace

Phone::Phone(int seed) : _setUp(fmt::format("Seed {}", seed)) {
  QuietConsole();
  lastWords = [this] { return Diary(); };
  std::signal(SIGABRT, OnCrash);
  // A sanitizer handles segmentation faults itself and then calls back; a handler of our own would
  // take the place of its report.
  if (__sanitizer_set_death_callback) {
    __sanitizer_set_death_callback(PrintLastWords);
  } else {
    std::signal(SIGSEGV, OnCrash);
  }

  // What the store is meant to log for a purchase that the player calls off, and without a network.
  for (const char* reason : {"UserCancelled", "PurchasingUnavailable", "StoreUnreachable"}) AllowError(reason);

  disk.spared = {disk.DataFolder() / SandboxMemory::kFile};
  Random random(seed);
  // The draws run in the order written, here and in the calls below. One more in between changes
  // what every seed gives after it.
  _options = {.seed = static_cast<std::uint64_t>(seed),
              .size = OneOf(random, kScreens),
              .locale = random.Range(0, 2) == 0 ? "en" : "es",
              .now = SimulatedClock::kDefaultStart + std::chrono::minutes(random.Range(0, 365 * 24 * 60)),
              .utcOffset = std::chrono::hours(random.Range(-11, 13)),
              .files = &disk};
  _setUp += fmt::format(", {}, {}x{}", _options.locale, _options.size.x, _options.size.y);
  SavePlayerAtLevel(OneOf(random, kLevelNumbers));
  ChooseFeatures(random);
}

Phone::~Phone() {
  // The game goes first, while a crash in its teardown can still print the diary; the callback
  // holds `this` and must not outlive the phone.
  _driver.reset();
  lastWords = {};
}

void Phone::SavePlayerAtLevel(int levelNumber) {
  _setUp += fmt::format(", level {}", levelNumber);
  const auto file = disk.DataFolder() / "user_data.sav";
  if (levelNumber == 1) return disk.Delete(file);
  // The index counts from 0. Level 7 is saved as index 6 with 3 levels before the rare one, level
  // 100 as 99 with 100 % 3 = 1.
  disk.Write(file, Json::Object({{"main_level_index", levelNumber - 1},
                                 {"tutorial_completed", true},
                                 {"levels_before_rare", levelNumber < 10 ? 10 - levelNumber : levelNumber % 3}})
                       .Compact());
}

void Phone::ChooseFeatures(Random& random) {
  const auto toss = [&random](const char* key) { return fmt::format(R"("{}": {})", key, random.Range(0, 2) == 0); };
  Configure("energy", toss("_isEnabled") + R"(, "_maxEnergy": 20)");
  Configure("lives", toss("use_lives_system"));
  Configure("boosters", toss("enable_multiple_boosters_system"));
  Configure("special_offers", toss("enabled"));
  Configure("periodic_events_settings", R"("time_before_first_event_in_hours": 0)");
  Configure("rate_us", R"("level_indexes": [4, 12, 16, 28, 40, 100])");
  Configure("ads", toss("gameplay_inter_enabled") + R"(, "gameplay_inter_interval": 40, "inter_timeout": 30)");
}

// The patch is the inside of a JSON object, without its braces.
void Phone::Configure(const std::string& record, const std::string& patch) {
  folders.PatchAsset(fmt::format("config/{}.json", record), "{" + patch + "}");
  _setUp += fmt::format("\n  {}: {}", record, patch);
}

void Phone::Launch() {
  Note("launch");
  _driver = std::make_unique<Driver>(folders.Complete(_options));
}

void Phone::Quit() {
  Note("quit");
  _driver->Quit();
  _options.now = GetEngine().clock.Now();
  // Taken while the engine exists, but judged once the driver is gone, so that a throw leaves the
  // phone not running.
  const auto errors = GetEngine().TakeErrors();
  _driver.reset();
  for (const auto& error : errors) Judge(error);
}

void Phone::Kill() {
  // Dies before quitting, so that nothing saved on the way out counts as kept.
  disk.DieNow();
  Quit();
  disk.Revive();
  // Replaces the entry that Quit has just added.
  _diary.back() = "kill";
}

void Phone::RunFrame(Seconds elapsed) {
  auto& engine = GetEngine();
  engine.clock.Advance(elapsed);
  engine.RunFrame(elapsed);
  for (auto& error : engine.TakeErrors()) Judge(std::move(error));
  // Comes last and may throw to end play; a frame with a forbidden error does not reach it.
  if (afterFrame) afterFrame();
}

void Phone::Wait(Seconds duration) {
  // Two and a half times the longest frame makes three frames, the last one half as long.
  for (; duration > 0s; duration -= FrameLoop::kLongestFrame) RunFrame(std::min(duration, FrameLoop::kLongestFrame));
}

void Phone::Do(const std::string& command) {
  Note(command);
  const auto answer = _driver->Execute(command);
  // Judged before the answer, so a forbidden error is reported rather than the command's own
  // refusal.
  for (const auto& error : answer.At("errors").Items()) Judge(error.AsText());
  if (!answer.At("ok").AsBool()) throw Exception(answer.At("why").AsText());
}

void Phone::Judge(std::string error) {
  const auto isInIt = [&error](const std::string& text) { return error.find(text) != std::string::npos; };
  // The offers have no prices when the network went before the store was up.
  if (isInIt("Shop prices initialization failed") && _driver && !Resolve<IIAPService>().IsInitialized()) return;
  if (std::ranges::none_of(_allowed, isInIt)) throw Exception("Logged error: " + error);
  // Holds allowed errors alone, over all launches; the exempt price error above is not among them.
  _logged.push_back(std::move(error));
}

bool Phone::HasLogged(std::string_view text) const {
  return std::ranges::any_of(_logged, [text](const auto& error) { return error.find(text) != std::string::npos; });
}

std::string Phone::State() const { return _driver->GetGame().StateName(); }

void Phone::Note(std::string entry) {
  // State and screens are those before the action, and are left out when no game is there to ask.
  if (_driver && !_driver->HasQuit()) {
    entry = fmt::format("{:<40} {} {}", entry, State(), fmt::join(_driver->GetGame().ScreenNames(), " "));
  }
  Console::Write(LogLevel::Trace, entry);
  _diary.push_back(std::move(entry));
  if (_diary.size() > kDiaryLength) _diary.pop_front();
}

std::string Phone::Diary() const { return fmt::format("{}\nLast inputs:\n  {}\n", _setUp, fmt::join(_diary, "\n  ")); }

std::string Phone::Report() const {
  if (!_driver || _driver->HasQuit()) return Diary();
  const auto screen = _driver->Look();
  return fmt::format("{}Now in {} {}, input {}, sheet {}, tappable {}", Diary(), screen.state, screen.screens,
                     screen.input ? "on" : "off", screen.sheet.value_or("none"), screen.TappableNames());
}

}  // namespace mornetta
