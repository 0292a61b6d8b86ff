/*
 * Runs the game without a window, a simulated sixtieth of a second at a time. Waits and input
 * alike come down to `RunFrames`, which moves the clock, runs the engine's frame and then draws,
 * so the simulated clock stands still between calls. The platform base is built before the engine
 * base, which is handed its ports.
 */
#include "platform/headless/headless_engine.hpp"

#include <cmath>
#include <thread>

#include "engine/core/console.hpp"
#include "engine/ports/http.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/scene.hpp"
#include "platform/desktop/folders.hpp"
#include "platform/net/curl_http.hpp"
#include "platform/sdl/surfaces.hpp"

namespace mornetta {
namespace {

constexpr int kDragFrames = 20;

EngineOptions ForEngine(const HeadlessOptions& options) {
  EngineOptions result{options.assetFolders, options.settingsFile, options.profile, options.seed};
  result.assetFolders.push_back(ShippedAssetsFolder());
  return result;
}

// Part of a frame counts as a whole one: 0.51 s is 30.6 frames and runs 31. The small subtraction
// keeps a rounding error from adding a frame, so that 0.5 s stays at 30.
std::int64_t FramesIn(Seconds duration) { return std::llround(std::ceil(duration / HeadlessEngine::kFrame - 1e-4)); }

}  // namespace

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : display(ShippedAssetsFolder() / "fonts"),
      files(options.dataFolder),
      _listening(Console::Written().Subscribe([this](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) _errors.emplace_back(line);
      })) {
  display.size = options.size;
  clock.Set(options.now);
  clock.utcOffset = options.utcOffset;
  clock.realWorkTime = options.realWorkTime;
  device.language = options.locale;
}

HeadlessEngine::HeadlessEngine(const HeadlessOptions& options)
    : HeadlessPlatform(options),
      Engine({display, audio, clock, options.files ? *options.files : files, device}, ForEngine(options)) {
  InstallHttp(GetContainer());
}

void HeadlessEngine::RunFrames(std::int64_t count) {
  for (; count > 0; --count) {
    // Frames take their real time while a request is under way, so that a server can answer before the time-out.
    if (Http().IsBusy()) std::this_thread::sleep_for(kFrame);
    clock.Advance(kFrame);
    RunFrame(kFrame);
    Draw();
    if (TimeToNextFrame() == Seconds::zero()) ++_busyFrames;
  }
}

void HeadlessEngine::Run(Seconds duration) { RunFrames(FramesIn(duration)); }

bool HeadlessEngine::RunUntil(const std::function<bool()>& condition, Seconds longest) {
  // Checked before the first frame and again after the last: with time for two frames it is asked
  // up to three times, and a condition that already holds runs none.
  for (auto left = FramesIn(longest); !condition(); --left) {
    if (left <= 0) return false;
    RunFrames();
  }
  return true;
}

void HeadlessEngine::Send(const InputEvent& event) {
  Post(event);
  RunFrames();
}

void HeadlessEngine::Tap(Vec2 position) {
  Send(PointerInput{PointerInput::Phase::Down, position});
  Send(PointerInput{PointerInput::Phase::Up, position});
}

void HeadlessEngine::Drag(Vec2 from, Vec2 to) {
  // Only posted, so the press shares a frame with the first move. From x 0 to 100 the moves go 5,
  // 10 and on to 100, and the release takes the 21st frame.
  Post(PointerInput{PointerInput::Phase::Down, from});
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Send(PointerInput{PointerInput::Phase::Move, Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
  }
  Send(PointerInput{PointerInput::Phase::Up, to});
}

Rect HeadlessEngine::ScreenRect(const Node& node) const {
  return CurrentScene().MainCamera().WorldToScreen(display.size).Bounds(node.WorldRect());
}

void HeadlessEngine::Shot(const std::filesystem::path& file) { SavePng(Snapshot(), file); }

}  // namespace mornetta
