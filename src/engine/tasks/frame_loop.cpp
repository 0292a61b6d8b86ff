/*
 * Keeps two clocks, game and unscaled, and a list of waits, each with a completion source that
 * ends when its time, condition or frame comes. BeginFrame moves the clocks and must come before
 * ResumeWaits, which compares the waits with them; routines that go on there may add waits for
 * later frames. EndFrame releases the kept objects, and TimeToNextDue tells how long the loop may
 * rest. The free functions at the end work on the ambient loop.
 */
#include "engine/tasks/frame_loop.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mornetta {
namespace {

// Sixty frames of 1/60 s add up to a hair under one second.
constexpr Seconds kRounding = 1us;

}  // namespace

// The routines go first, because a routine that ends may hand its owner to Keep; EndFrame then
// releases those owners too.
void FrameLoop::Clear() {
  UnwindAllRoutines();
  _waits.clear();
  EndFrame();
}

void FrameLoop::BeginFrame(Seconds elapsed, Seconds rested) {
  ++_frameCount;
  _hasResumed = false;
  _wakeBy.reset();
  // The limit applies to the stall alone: 3 s elapsed and 2 s rested give 0.1 + 2 = 2.1 s.
  _unscaledDelta = std::clamp(elapsed, Seconds::zero(), kLongestFrame) + std::max(rested, Seconds::zero());
  _delta = _unscaledDelta * _timeScale;
  _unscaledTime += _unscaledDelta;
  _time += _delta;
}

void FrameLoop::ResumeWaits() {
  // Ending a wait can run its routine at once, and that may add waits. Those go to the emptied
  // member, so this loop's vector does not move under it.
  auto waits = std::exchange(_waits, {});
  for (const auto& wait : waits) {
    // A wait made in this frame is left for a later one, even if its time has come.
    if (wait.frame == _frameCount || wait.source.IsCompleted()) continue;
    try {
      if (IsDue(wait)) wait.source.TrySetResult();
    } catch (...) {
      // A condition that throws ends its wait with that exception, and the other waits are still
      // asked.
      wait.source.TrySetException(std::current_exception());
    }
  }
  const auto ended = std::erase_if(waits, [](const Wait& wait) { return wait.source.IsCompleted(); });
  if (ended > 0) _hasResumed = true;
  // The survivors began before the waits added during the loop, so these go behind them to keep
  // the order.
  std::ranges::move(_waits, std::back_inserter(waits));
  _waits = std::move(waits);
}

// Destroying an object may keep another, so this repeats until none is left. Each batch is taken
// out of the member before it is destroyed.
void FrameLoop::EndFrame() {
  while (!_kept.empty()) std::exchange(_kept, {});
}

bool FrameLoop::IsDue(const Wait& wait) const {
  switch (wait.kind) {
    case Kind::Condition:
      return wait.isDue();
    case Kind::NextFrame:
    case Kind::Work:
      return true;
    case Kind::GameTime:
      return _time >= wait.time;
    case Kind::UnscaledTime:
      return _unscaledTime >= wait.time;
  }
  return true;
}

Task<> FrameLoop::Add(Kind kind, std::function<bool()> isDue, std::optional<Seconds> time,
                      const CancellationToken& token) {
  const CompletionSource<> source(token);
  _waits.push_back({kind, std::move(isDue), time.value_or(Seconds{}), time.has_value(), source, _frameCount});
  return source.GetTask();
}

Task<> FrameLoop::Poll(std::function<bool()> isDue, const CancellationToken& token, std::optional<Seconds> askBy) {
  return Add(Kind::Condition, std::move(isDue), askBy, token);
}

Task<> FrameLoop::At(Seconds time, bool unscaled, const CancellationToken& token) {
  return Add(unscaled ? Kind::UnscaledTime : Kind::GameTime, {}, time, token);
}

Task<> FrameLoop::Next(const CancellationToken& token, bool soon) {
  return Add(soon ? Kind::Work : Kind::NextFrame, {}, {}, token);
}

bool FrameLoop::HasWork() const {
  return std::ranges::any_of(_waits,
                             [](const Wait& wait) { return wait.kind == Kind::Work && !wait.source.IsCompleted(); });
}

void FrameLoop::WakeWithin(Seconds realTime) {
  const Seconds by = _unscaledTime + std::max(realTime, Seconds::zero());
  // Several requests may come in one frame; the earliest holds until BeginFrame clears it.
  if (!_wakeBy || by < *_wakeBy) _wakeBy = by;
}

bool FrameLoop::IsDueAtEnd(const Wait& wait) {
  try {
    return wait.isDue();
  } catch (...) {
    return true;  // for the next frame to report
  }
}

std::optional<Seconds> FrameLoop::TimeToNextDue() const {
  // What was resumed may have set off what is polled for.
  if (_hasResumed) return Seconds::zero();
  std::optional<Seconds> unscaledDue = _wakeBy;
  const auto dueBy = [&](Seconds time) {
    if (!unscaledDue || time < *unscaledDue) unscaledDue = time;
  };
  for (const auto& wait : _waits) {
    if (wait.source.IsCompleted()) continue;
    switch (wait.kind) {
      case Kind::NextFrame:
      case Kind::Work:
        return Seconds::zero();
      case Kind::Condition:
        // What ran after the waits were asked, in this frame, may have made it true.
        if (IsDueAtEnd(wait)) return Seconds::zero();
        if (wait.hasTime) dueBy(wait.time);
        break;
      case Kind::GameTime:
        // Game time left is turned into unscaled time: at scale 0.5, 1 s of game time takes 2 s.
        // At scale zero the wait cannot come due, and it asks for no frame.
        if (_timeScale > 0) dueBy(_unscaledTime + (wait.time - _time) / _timeScale);
        break;
      case Kind::UnscaledTime:
        dueBy(wait.time);
        break;
    }
  }
  if (!unscaledDue) return std::nullopt;
  // A time that has passed already gives zero, not a negative rest.
  return std::max(*unscaledDue - _unscaledTime, Seconds::zero());
}

Task<> Delay(Seconds duration, const CancellationToken& token) {
  return Frames().At(Frames().Time() + duration - kRounding, false, token);
}

Task<> DelayRealtime(Seconds duration, const CancellationToken& token) {
  return Frames().At(Frames().UnscaledTime() + duration - kRounding, true, token);
}

Task<> NextFrame(const CancellationToken& token) { return Frames().Next(token); }

Task<> NextShareOfWork(const CancellationToken& token) { return Frames().Next(token, true); }

Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token) {
  if (!token.IsCancellationRequested() && condition()) return CompletedTask();
  return Frames().Poll(std::move(condition), token);
}

Task<> WaitUntil(std::function<bool()> condition, Seconds longest, const CancellationToken& token) {
  if (!token.IsCancellationRequested() && condition()) return CompletedTask();
  return Frames().Poll(std::move(condition), token, Frames().UnscaledTime() + longest);
}

void WakeForCountdown(Seconds remaining, Seconds step) {
  // A little late rather than early, so that the frame finds the new figure.
  constexpr Seconds kPast = 5ms;
  if (step <= Seconds::zero()) return;
  // The time left until a multiple of the step: with 2.3 s remaining and a step of 1 s it is 0.3
  // s, so the frame comes after 0.305 s. With exactly 2 s it is zero, and a whole step is used.
  const Seconds intoStep = remaining - std::floor(remaining / step) * step;
  Frames().WakeWithin((intoStep > Seconds::zero() ? intoStep : step) + kPast);
}

void KeepUntilFrameEnd(std::shared_ptr<void> object) {
  // With no loop there is nothing to hold the object, and this reference ends with the call.
  if (auto* loop = Ambient<FrameLoop>::Find()) loop->Keep(std::move(object));
}

}  // namespace mornetta
