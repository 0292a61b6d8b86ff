/*
 * Counts game time up or down by the length of each frame. A counter gets ticks only between
 * Resume and Pause, while the time itself is kept apart from that registration, so pausing loses
 * nothing. Callbacks are stored by setters that return the object for chaining, and they run
 * inside the call that triggers them.
 */
#include "foundation/util/timers.hpp"

#include <cmath>
#include <utility>

#include "engine/tasks/frame_loop.hpp"

namespace mornetta {
namespace {

// Narrowing also drops the rounding error of a sum of frames, which would otherwise count as a second begun.
float InSeconds(Seconds time) { return static_cast<float>(time.count()); }

// 2.1 seconds gives 3, and exactly 2 gives 2.
int WholeSeconds(Seconds time) { return static_cast<int>(std::ceil(InSeconds(time))); }

// By value, as a callback may replace itself.
template <class... Args>
void Notify(std::function<void(Args...)> callback, Args... args) {
  if (callback) callback(args...);
}

}  // namespace

void FrameCounter::Resume() {
  if (_registered) return;
  _tickableManager->Add(*this);
  _registered = true;
}

void FrameCounter::Pause() {
  // A counter that was never resumed does not touch the manager, so it can be destroyed without
  // having been given one.
  if (std::exchange(_registered, false)) _tickableManager->Remove(*this);
}

GameStopwatch& GameStopwatch::Reset() {
  _time = {};
  return *this;
}

GameStopwatch& GameStopwatch::OnTick(std::function<void(float)> action) {
  _onTick = std::move(action);
  return *this;
}

int GameStopwatch::ElapsedSeconds() const { return WholeSeconds(_time); }

void GameStopwatch::Tick() {
  _time += Frames().DeltaTime();
  Notify(_onTick, InSeconds(_time));
}

void GameTimer::Start(int duration) {
  Resume();
  _remainingTime = Seconds(duration);
  Notify(_onStart, duration);
}

void GameTimer::Stop(bool invokeOnComplete) {
  // Pausing comes first, so that a completion callback that calls Start leaves the timer
  // registered; in the other order Pause would undo that start.
  Pause();
  if (invokeOnComplete) Notify(_onComplete);
}

GameTimer& GameTimer::OnStart(std::function<void(int)> action) {
  _onStart = std::move(action);
  return *this;
}

GameTimer& GameTimer::OnTick(std::function<void(float)> action) {
  _onTick = std::move(action);
  return *this;
}

GameTimer& GameTimer::OnComplete(std::function<void()> action) {
  _onComplete = std::move(action);
  return *this;
}

int GameTimer::RemainingSeconds() const { return WholeSeconds(_remainingTime); }

void GameTimer::Tick() {
  _remainingTime -= Frames().DeltaTime();
  // The last frame reports completion in place of a tick.
  if (_remainingTime <= Seconds::zero()) return Stop(true);
  Notify(_onTick, InSeconds(_remainingTime));
}

}  // namespace mornetta
