#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

  // `rested` is time that the platform slept on purpose, with nothing due; it counts whole.
  void BeginFrame(Seconds elapsed, Seconds rested = {});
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

  // Asks `isDue` once a frame, from the next frame on. With `askBy` (unscaled), a frame comes by then to ask it.
  Task<> Poll(std::function<bool()> isDue, const CancellationToken& token, std::optional<Seconds> askBy = {});
  // Ends in the first frame that reaches the time, game time or unscaled, but not in this frame.
  Task<> At(Seconds time, bool unscaled, const CancellationToken& token);
  // Ends in the next frame. `soon`: the platform runs that frame at once, unless it has something new to show.
  Task<> Next(const CancellationToken& token, bool soon = false);
  // Whether a routine has work for the next frame, split over frames so that the screen keeps moving.
  bool HasWork() const;
  // Asks for a frame, real time from now, at the latest: for what shows the time of day.
  void WakeWithin(Seconds realTime);
  // How long the platform may sleep after this frame, in real time, before something is due: zero while there is work
  // for the next frame, none while only input can bring change.
  std::optional<Seconds> TimeToNextDue() const;
  void Keep(std::shared_ptr<void> object) { _kept.push_back(std::move(object)); }

 private:
  enum class Kind { Condition, NextFrame, Work, GameTime, UnscaledTime };
  struct Wait {
    Kind kind;
    std::function<bool()> isDue;  // of a condition
    Seconds time{};               // of a time, or by when a condition is to be asked
    bool hasTime = false;
    CompletionSource<> source;
    std::int64_t frame;
  };

  Task<> Add(Kind kind, std::function<bool()> isDue, std::optional<Seconds> time, const CancellationToken& token);
  bool IsDue(const Wait& wait) const;
  static bool IsDueAtEnd(const Wait& wait);

  Ambient<FrameLoop> _ambient{*this};
  Seconds _delta{};
  Seconds _unscaledDelta{};
  Seconds _time{};
  Seconds _unscaledTime{};
  std::int64_t _frameCount = 0;
  float _timeScale = 1;
  std::vector<Wait> _waits;
  std::vector<std::shared_ptr<void>> _kept;
  bool _hasResumed = false;        // in this frame
  std::optional<Seconds> _wakeBy;  // unscaled
};

inline FrameLoop& Frames() { return Ambient<FrameLoop>::Get(); }

// In game time, which follows the time scale.
Task<> Delay(Seconds duration, const CancellationToken& token = {});
Task<> DelayRealtime(Seconds duration, const CancellationToken& token = {});
Task<> NextFrame(const CancellationToken& token = {});
// The same for a routine that does a share of its work in each frame, so that the frames come as fast as they can.
Task<> NextShareOfWork(const CancellationToken& token = {});
// Ends at once when the condition holds already. The condition is asked in every frame that runs; a still screen runs
// none, so a condition that time alone can make true needs the second form, which brings a frame after `longest` (real
// time) at the latest.
Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token = {});
Task<> WaitUntil(std::function<bool()> condition, Seconds longest, const CancellationToken& token = {});
// Ends when the event is next raised; is cancelled when the token is.
template <class... Args>
Task<> WaitFor(Event<Args...>& event, CancellationToken token = {}) {
  const CompletionSource<> raised(token);
  const auto subscription = event.Subscribe([&raised] { raised.TrySetResult(); });
  co_await raised.GetTask();
}

// Asks for a frame when a countdown that shows whole steps of what is left next changes.
void WakeForCountdown(Seconds remaining, Seconds step);

// Holds an object whose functions may still be running further up the stack.
void KeepUntilFrameEnd(std::shared_ptr<void> object);

}  // namespace mornetta
