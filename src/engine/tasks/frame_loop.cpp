#include "engine/tasks/frame_loop.hpp"

#include <algorithm>
#include <iterator>

namespace mornetta {
namespace {

// Sixty frames of 1/60 s add up to a hair under one second.
constexpr Seconds kRounding = 1us;

}  // namespace

void FrameLoop::Clear() {
  UnwindAllRoutines();
  _waits.clear();
  EndFrame();
}

void FrameLoop::BeginFrame(Seconds elapsed) {
  ++_frameCount;
  _unscaledDelta = std::clamp(elapsed, Seconds::zero(), kLongestFrame);
  _delta = _unscaledDelta * _timeScale;
  _unscaledTime += _unscaledDelta;
  _time += _delta;
}

void FrameLoop::ResumeWaits() {
  auto waits = std::exchange(_waits, {});
  for (const auto& wait : waits) {
    if (wait.frame == _frameCount || wait.source.IsCompleted()) continue;
    try {
      if (wait.isDue()) wait.source.TrySetResult();
    } catch (...) {
      wait.source.TrySetException(std::current_exception());
    }
  }
  std::erase_if(waits, [](const Wait& wait) { return wait.source.IsCompleted(); });
  std::ranges::move(_waits, std::back_inserter(waits));
  _waits = std::move(waits);
}

void FrameLoop::EndFrame() {
  while (!_kept.empty()) std::exchange(_kept, {});
}

Task<> FrameLoop::Poll(std::function<bool()> isDue, const CancellationToken& token) {
  const CompletionSource<> source(token);
  _waits.push_back({std::move(isDue), source, _frameCount});
  return source.GetTask();
}

Task<> Delay(Seconds duration, const CancellationToken& token) {
  return Frames().Poll([end = Frames().Time() + duration - kRounding] { return Frames().Time() >= end; }, token);
}

Task<> DelayRealtime(Seconds duration, const CancellationToken& token) {
  const Seconds end = Frames().UnscaledTime() + duration - kRounding;
  return Frames().Poll([end] { return Frames().UnscaledTime() >= end; }, token);
}

Task<> NextFrame(const CancellationToken& token) {
  return Frames().Poll([] { return true; }, token);
}

Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token) {
  if (!token.IsCancellationRequested() && condition()) return CompletedTask();
  return Frames().Poll(std::move(condition), token);
}

void KeepUntilFrameEnd(std::shared_ptr<void> object) {
  if (auto* loop = Ambient<FrameLoop>::Find()) loop->Keep(std::move(object));
}

}  // namespace mornetta
