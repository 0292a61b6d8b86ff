#include "platform/desktop/desktop_platform.hpp"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <malloc.h>

#include "engine/core/console.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "platform/desktop/folders.hpp"

namespace mornetta {
namespace {

using Timer = std::chrono::steady_clock;

// Longer than anyone leaves a game alone, and short enough for a wait in milliseconds.
constexpr auto kLongestRest = std::chrono::hours(1);

// A press comes before the sound of a click, which can then play at once.
bool MayBeFollowedBySound(const InputEvent& event) {
  const auto* pointer = std::get_if<PointerInput>(&event);
  return std::holds_alternative<KeyInput>(event) || (pointer && pointer->phase == PointerInput::Phase::Down);
}

Timer::duration FramePeriod() {
  const int rate = Application().TargetFrameRate;
  return Timer::duration(1s) / (rate > 0 ? rate : 60);
}

}  // namespace

DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataFolder)
    : _lock(dataFolder), _files(dataFolder), _window(ShippedAssetsFolder(), _probe) {
  // Pictures come and go in blocks of up to a few megabytes. By default the allocator raises the size from which it
  // maps a block of its own each time one is given back, so that later ones stay in the heap once freed; a fixed size
  // gives each back to the system when it goes.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

// While something moves or waits for the next frame, frames follow at the frame rate, and work that was split over
// frames gets them as fast as they come: a frame of work that comes within the frame rate of the last drawing is not
// drawn, so that a screen that moves meanwhile leaves the work more than the third of the time that its frames took.
// Then the loop sleeps until input comes or the next thing is due.
void DesktopPlatform::Run(Engine& engine) {
  _window.StartDrawing();
  auto lastFrame = Timer::now();
  auto nextFrame = lastFrame;
  bool rested = false;
  bool drawnSinceRest = false;
  bool workFrame = false;
  auto lastDrawn = lastFrame;
  while (!Application().QuitRequested) {
    const auto now = Timer::now();
    const auto input = _window.TakeInput();
    const Seconds elapsed = now - std::exchange(lastFrame, now);
    if (std::ranges::any_of(input, MayBeFollowedBySound)) _audio.Warm();

    const bool drawsNow = !workFrame || now - lastDrawn >= FramePeriod();
    bool drew = false;
    bool undrawn = false;
    RunGuarded([&] {
      if (std::exchange(rested, false)) {
        // The time slept counts whole, but in a frame of its own, so that an animation that the input starts does not
        // begin with it.
        if (input.empty()) {
          engine.RunFrame({}, elapsed);
        } else {
          engine.RunFrame({}, std::max(elapsed - Seconds(FramePeriod()), Seconds::zero()));
          for (const auto& event : input) engine.Post(event);
          engine.RunFrame(FramePeriod());
        }
      } else {
        for (const auto& event : input) engine.Post(event);
        engine.RunFrame(elapsed);
      }
      if (Application().IsInBackground) return;
      if (!drawsNow) {
        undrawn = true;
        return;
      }
      drew = engine.Draw();
      if (drew) lastDrawn = now;
      if (!drew) _window.Sharpen();
    });
    _audio.Prepare();
    const auto sound = _audio.Update();

    drawnSinceRest = drawnSinceRest || drew;
    const bool busy = drew || undrawn || !input.empty() || !_window.IsSettled();
    const auto due = busy ? Seconds::zero() : engine.TimeToNextFrame().value_or(kLongestRest);
    nextFrame = std::max(nextFrame, now - FramePeriod()) + FramePeriod();
    workFrame = false;
    if (due > Timer::now() - now + FramePeriod()) {
      // The pictures kept for the next fade and flight, each as large as the window, go; and what the last screen
      // freed lies in holes of the heap, which the next one may not fill: the pages are given back while the game
      // rests (docs/performance.md).
      if (std::exchange(drawnSinceRest, false)) {
        _window.Rest();
        malloc_trim(0);
      }
      // The sound system stays up only while it is used, so the loop comes back to shut it down.
      const auto longest = sound ? std::chrono::ceil<Timer::duration>(*sound) : Timer::duration(kLongestRest);
      const auto wake = std::min(now + std::chrono::ceil<Timer::duration>(due), Timer::now() + longest);
      _window.WaitForInput(std::chrono::ceil<std::chrono::milliseconds>(wake - Timer::now()));
      rested = true;
      nextFrame = Timer::now();
    } else if (engine.HasWorkPending()) {
      nextFrame = Timer::now();
      workFrame = true;
    }
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace mornetta
