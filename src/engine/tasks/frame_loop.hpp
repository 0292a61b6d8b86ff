#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/core/time.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

// The frames' time, and the routines that wait on it.
class FrameLoop {
 public:
  // A longer stall (a dragged window, a sleeping machine) counts as this much.
  static constexpr Seconds kLongestFrame = 100ms;

  FrameLoop() = default;
  ~FrameLoop() { Clear(); }

  void BeginFrame(Seconds elapsed);
  // Ends the waits that are due, in the order in which they began.
  void ResumeWaits();
  void EndFrame();
  // Unwinds every routine and lets go of all that is kept.
  void Clear();

  Seconds DeltaTime() const { return _delta; }
  Seconds UnscaledDeltaTime() const { return _unscaledDelta; }
  Seconds Time() const { return _time; }
  Seconds UnscaledTime() const { return _unscaledTime; }
  std::int64_t FrameCount() const { return _frameCount; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = std::max(scale, 0.0F); }

  // Asks `isDue` once a frame, from the next frame on.
  Task<> Poll(std::function<bool()> isDue, const CancellationToken& token);
  void Keep(std::shared_ptr<void> object) { _kept.push_back(std::move(object)); }

 private:
  struct Wait {
    std::function<bool()> isDue;
    CompletionSource<> source;
    std::int64_t frame;
  };

  Ambient<FrameLoop> _ambient{*this};
  Seconds _delta{};
  Seconds _unscaledDelta{};
  Seconds _time{};
  Seconds _unscaledTime{};
  std::int64_t _frameCount = 0;
  float _timeScale = 1;
  std::vector<Wait> _waits;
  std::vector<std::shared_ptr<void>> _kept;
};

inline FrameLoop& Frames() { return Ambient<FrameLoop>::Get(); }

// In game time, which follows the time scale.
Task<> Delay(Seconds duration, const CancellationToken& token = {});
Task<> DelayRealtime(Seconds duration, const CancellationToken& token = {});
Task<> NextFrame(const CancellationToken& token = {});
// Ends at once when the condition holds already.
Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token = {});
// Ends when the event is next raised; is cancelled when the token is.
template <class... Args>
Task<> WaitFor(Event<Args...>& event, CancellationToken token = {}) {
  const CompletionSource<> raised(token);
  const auto subscription = event.Subscribe([&raised] { raised.TrySetResult(); });
  co_await raised.GetTask();
}

// Holds an object whose functions may still be running further up the stack.
void KeepUntilFrameEnd(std::shared_ptr<void> object);

}  // namespace mornetta
