#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/core/math.hpp"
#include "engine/core/time.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/ease.hpp"

namespace mornetta {

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

// A handle to an animation, which plays by itself from the next tween update and dies with its target. Awaiting it ends
// when it completes, or with a cancellation when it is killed. An empty handle ignores everything.
class Tween {
 public:
  Tween() = default;
  // Calls `apply` with the eased progress, 0 to 1.
  Tween(Object& target, Seconds duration, std::function<void(float)> apply);

  // `OutQuad` unless set; `Linear` for a sequence.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(Seconds delay) const;
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // It dies with this object too.
  Tween SetLink(Object& owner) const;
  // It ignores the time scale.
  Tween SetUnscaled() const;
  // Off: it stays when it completes, to be played again.
  Tween SetAutoKill(bool autoKill) const;

  // Callbacks add up. `OnStart` comes after the delay.
  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  Tween Pause() const;
  void PlayForward() const;
  void PlayBackwards() const;
  // Jumps to the start and pauses.
  void Rewind() const;
  // Jumps to the end.
  void Complete() const;
  // Stops it where it is.
  void Kill() const;

  bool IsActive() const;
  bool IsPlaying() const;
  // With delay and loops.
  Seconds Duration() const;

  // Cancelling the token kills the tween.
  Task<> Wait(const CancellationToken& token = {}) const;
  auto operator co_await() const { return Wait().operator co_await(); }

 protected:
  friend class Sequence;
  std::shared_ptr<detail::TweenState> _state;
};

// Moves a value from what it is when the tween starts.
template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(Object& target, std::function<T()> get, std::function<void(T)> set, T to, Seconds duration)
      : ValueTween(target, std::make_shared<Channel>(Channel{std::move(get), std::move(set), {}, to}), duration) {}

  // Starts from this value instead, which is set at once.
  Tween From(T from) const {
    _channel->from = from;
    _channel->set(from);
    return *this;
  }

 private:
  struct Channel {
    std::function<T()> get;
    std::function<void(T)> set;
    std::optional<T> from;
    T to;
  };

  ValueTween(Object& target, const std::shared_ptr<Channel>& channel, Seconds duration)
      : Tween(target, duration,
              [channel](float t) {
                if (!channel->from) channel->from = channel->get();
                channel->set(*channel->from == channel->to ? channel->to : Lerp(*channel->from, channel->to, t));
              }),
        _channel(channel) {}

  std::shared_ptr<Channel> _channel;
};

// Tweens on one timeline. A tween that is put in stops playing by itself; one whose target is gone is skipped.
class Sequence : public Tween {
 public:
  explicit Sequence(Object& owner);

  // After everything so far.
  Sequence Append(const Tween& tween) const;
  // Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(Seconds at, const Tween& tween) const;
  Sequence AppendInterval(Seconds interval) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(Seconds at, std::function<void()> callback) const;
};

// Kills the tweens of this target that play by themselves.
void KillTweens(const Object& target);

// Plays the tweens.
class TweenRunner {
 public:
  TweenRunner() = default;
  ~TweenRunner() { KillAll(); }

  void Update(Seconds delta, Seconds unscaledDelta);
  // Kills the tweens whose objects are gone.
  void Sweep();
  void KillAll();
  int LiveCount() const;
  // Whether a live tween moves in the next frame: one in game time stands still while that time does.
  bool HasMoving(bool gameTimeStands) const;

 private:
  friend class Tween;
  friend void KillTweens(const Object& target);

  Ambient<TweenRunner> _ambient{*this};
  std::vector<std::shared_ptr<detail::TweenState>> _tweens;
};

}  // namespace mornetta
