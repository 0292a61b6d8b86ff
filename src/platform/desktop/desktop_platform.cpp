#include "platform/desktop/desktop_platform.hpp"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/console.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "platform/desktop/folders.hpp"

namespace mornetta {
namespace {

using Timer = std::chrono::steady_clock;

// A screen that has been still for a while gets only the frames that its timers need, until there is input.
constexpr auto kStillAfter = 1s;
constexpr auto kStillFrame = 90ms;
static_assert(kStillFrame < FrameLoop::kLongestFrame, "Or time would pass more slowly on a still screen.");

Timer::duration FramePeriod() {
  const int rate = Application().TargetFrameRate;
  return Timer::duration(1s) / (rate > 0 ? rate : 60);
}

}  // namespace

DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataFolder)
    : _lock(dataFolder), _files(dataFolder), _window(ShippedAssetsFolder()) {}

void DesktopPlatform::Run(Engine& engine) {
  auto lastFrame = Timer::now();
  auto lastChange = lastFrame;
  auto nextFrame = lastFrame;
  while (!Application().QuitRequested) {
    const auto now = Timer::now();
    const auto input = _window.TakeInput();
    Seconds elapsed = now - std::exchange(lastFrame, now);
    // An animation that this input starts must not begin with the time that was slept before it.
    if (!input.empty() && now - lastChange > kStillAfter) elapsed = std::min<Seconds>(elapsed, FramePeriod());

    bool drew = false;
    RunGuarded([&] {
      for (const auto& event : input) engine.Post(event);
      engine.RunFrame(elapsed);
      if (Application().IsInBackground) return;
      drew = engine.Draw();
      if (!drew) _window.Sharpen();
    });
    _audio.Open();

    if (drew || !input.empty()) lastChange = now;
    nextFrame = std::max(nextFrame, now - FramePeriod()) + FramePeriod();
    if (now - lastChange > kStillAfter) {
      _window.WaitForInput(std::chrono::ceil<std::chrono::milliseconds>(now + kStillFrame - Timer::now()));
      nextFrame = std::max(nextFrame, Timer::now());
    }
    // Last, so that a still frame wakes the processor once rather than twice.
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace mornetta
