/*
 * Offers a stopwatch that counts up and a timer that counts down, both moved on by ticks. The base
 * class holds the registration with the tick manager, and each derived class keeps its own time
 * and callbacks and does its counting in Tick. SetDependencies has to come before the first
 * Resume, which calls through the injected manager.
 */
#pragma once

#include <functional>

#include "engine/container/lifecycle.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"

namespace mornetta {

// Counts game time while it is registered for ticks. Resuming or pausing it twice does no harm.
class FrameCounter : public ITickable, public IDisposable {
 public:
  FrameCounter() = default;
  // The manager is handed this very object, so a copy would carry the registered flag without
  // being registered itself.
  FrameCounter(const FrameCounter&) = delete;
  FrameCounter& operator=(const FrameCounter&) = delete;
  ~FrameCounter() override { Pause(); }

  void SetDependencies(TickableManager& tickableManager) { _tickableManager = tickableManager; }
  void Resume();
  void Pause();
  void Dispose() override { Pause(); }

 private:
  Injected<TickableManager> _tickableManager;
  bool _registered = false;
};

class GameStopwatch final : public FrameCounter {
 public:
  // Goes on from the time reached.
  void Start() { Resume(); }
  void Stop() { Pause(); }
  GameStopwatch& Reset();
  GameStopwatch& OnTick(std::function<void(float)> action);
  // Rounded up.
  int ElapsedSeconds() const;

  void Tick() override;

 private:
  std::function<void(float)> _onTick;
  Seconds _time{};
};

class GameTimer final : public FrameCounter {
 public:
  // A duration of zero completes on the next tick, not inside this call.
  void Start(int duration);
  void Stop(bool invokeOnComplete);
  GameTimer& OnStart(std::function<void(int)> action);
  GameTimer& OnTick(std::function<void(float)> action);
  GameTimer& OnComplete(std::function<void()> action);
  // Rounded up.
  int RemainingSeconds() const;

  void Tick() override;

 private:
  std::function<void()> _onComplete;
  std::function<void(int)> _onStart;
  std::function<void(float)> _onTick;
  Seconds _remainingTime{};
};

}  // namespace mornetta
