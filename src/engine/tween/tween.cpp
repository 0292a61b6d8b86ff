/*
 * Plays tweens and sequences over time. A new tween joins the ambient runner's list, so a
 * TweenRunner must exist first; each Update moves its position and calls Seek, which turns the
 * position into eased progress, applies it, runs the callbacks and finishes the tween at its end.
 * A sequence is a tween without `apply` that seeks its entries instead, and marks them nested so
 * that the runner leaves them alone. Callbacks and woken routines can start or kill tweens at
 * nearly any point, so loops here run over copies or by index and check `dead` again. Dead and
 * nested tweens leave the list in Sweep.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/core/console.hpp"

namespace mornetta {

using Callbacks = std::vector<std::function<void()>>;

struct detail::TweenState : std::enable_shared_from_this<TweenState> {
  struct Entry {
    Seconds at;
    std::shared_ptr<TweenState> tween;
  };

  std::vector<Ref<Object>> owners;  // the target first
  std::function<void(float)> apply;
  Seconds duration{};
  Seconds delay{};
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  Callbacks onStart;
  Callbacks onUpdate;
  Callbacks onComplete;

  // A sequence's.
  std::vector<Entry> entries;
  Seconds lastAppended{};
  // The time last given to SeekEntries; a smaller one means a new loop or a move backwards.
  Seconds timelinePosition{};

  // Counts the delay and the loops already played, not just the present loop.
  Seconds position{};
  bool playing = true;
  bool backwards = false;
  bool nested = false;
  bool started = false;
  bool completed = false;
  bool dead = false;
  std::vector<CompletionSource<>> waiters;
  Subscriptions cancellations;

  Seconds Length() const {
    return loops == kLoopForever ? Seconds(std::numeric_limits<double>::infinity()) : delay + duration * loops;
  }

  bool IsOrphaned() const {
    return std::ranges::any_of(owners, [](const auto& owner) { return !owner; });
  }

  // The progress within the present loop.
  float Progress() const {
    // The end is handled apart, since the remainder below would be 0 there: two yoyo loops end at
    // 0, three at 1. This also avoids dividing by a zero duration.
    if (position >= Length() || duration <= Seconds::zero())
      return loopType == LoopType::Yoyo && loops % 2 == 0 ? 0 : 1;
    double loop = 0;
    // With a delay of 0.5 s and a duration of 2 s, position 3 s gives 2.5 / 2 = 1.25: loop 1, a
    // quarter through, which a yoyo turns into 0.75.
    const double t = std::modf(std::max(position - delay, Seconds::zero()) / duration, &loop);
    return static_cast<float>(loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1 ? 1 - t : t);
  }

  void Seek(Seconds time) {
    // Frames of 1/60 s do not add up exactly.
    const bool atEnd = time >= Length() - 1us;
    // A completed tween ignores further seeks to its end, so a sequence that passes it each frame
    // does not complete it again. The delay holds back only the first start, and `atEnd` lets a
    // zero-length tween run when rounding puts it just before its time.
    if (dead || IsOrphaned() || (atEnd && completed) || (!started && time < delay && !atEnd)) return;
    const auto self = shared_from_this();
    position = atEnd ? Length() : std::max(time, Seconds::zero());
    completed = atEnd;

    // `started` is never reset, so neither loops nor rewinding run these callbacks again.
    if (!std::exchange(started, true)) Call(onStart);
    if (dead) return;
    const float t = Evaluate(ease, Progress());
    if (apply) {
      RunGuarded([&] { apply(t); });
    } else {
      SeekEntries(duration * t);
    }
    Call(onUpdate);
    if (atEnd && !dead) Finish();
  }

  // Going back needs undoing first. When a restarting loop of 2 s jumps from 1.9 s to 0.1 s, the
  // entries are played out to 2 s, rewound, and then played to 0.1 s, so nothing in the last
  // stretch is skipped.
  void SeekEntries(Seconds time) {
    if (time < std::exchange(timelinePosition, time)) {
      const bool startsOver = loopType == LoopType::Restart && loops != 1 && !backwards;
      if (startsOver) SeekEach(duration);
      // A new loop begins before its first entry, so that a callback there runs again.
      const Seconds back = startsOver ? -1s : time;
      // Last entry first: when several move the same property, the earliest one's starting value
      // is written last and stays.
      for (auto index = entries.size(); index-- > 0 && !dead;) {
        const Entry entry = entries[index];
        if (entry.tween->started && back - entry.at < entry.tween->position) entry.tween->Seek(back - entry.at);
      }
    }
    SeekEach(time);
  }

  void SeekEach(Seconds time) {
    for (std::size_t index = 0; index < entries.size() && !dead; ++index) {
      const Entry entry = entries[index];
      if (time >= entry.at - 1us) entry.tween->Seek(time - entry.at);
    }
  }

  // The waiters are taken out before Kill could cancel them and woken last, after the completion
  // callbacks. A nested tween is not killed, because its sequence may rewind and play it again.
  void Finish() {
    playing = false;
    // A callback that destroys the target must not turn the completion into a cancellation.
    const auto waiting = std::exchange(waiters, {});
    cancellations.Clear();
    Call(onComplete);
    if (autoKill && !nested) Kill();
    for (const auto& waiter : waiting) waiter.TrySetResult();
  }

  // Setting `dead` first makes a second or reentrant call do nothing. `self` keeps the state alive
  // while woken routines drop their handles.
  void Kill() {
    if (std::exchange(dead, true)) return;
    const auto self = shared_from_this();
    cancellations.Clear();
    for (const auto& entry : entries) entry.tween->Kill();
    for (const auto& waiter : std::exchange(waiters, {})) waiter.TrySetCanceled();
  }

  // What the callbacks of a dead tween hold must not wait for the last handle to go.
  void ReleaseCallbacks() {
    // Each exchange empties the field before the old contents are destroyed, so code that their
    // destruction runs finds nothing left here.
    std::exchange(apply, nullptr);
    for (auto* callbacks : {&onStart, &onUpdate, &onComplete}) std::exchange(*callbacks, {});
    for (const auto& entry : std::exchange(entries, {})) entry.tween->ReleaseCallbacks();
  }

  // A callback may add others, which moves the vector's storage, so each is copied before it runs.
  // Once one kills the tween, the rest are not called.
  void Call(const Callbacks& callbacks) const {
    for (std::size_t index = 0; index < callbacks.size() && !dead; ++index) RunGuarded(std::function(callbacks[index]));
  }
};

Tween::Tween(Object& target, Seconds duration, std::function<void(float)> apply)
    : _state(std::make_shared<detail::TweenState>()) {
  _state->owners.emplace_back(target);
  _state->duration = std::max(duration, Seconds::zero());
  _state->apply = std::move(apply);
  Ambient<TweenRunner>::Get()._tweens.push_back(_state);
}

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
  if (_state) _state->delay = delay;
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (_state) {
    _state->loops = loops < 0 ? kLoopForever : std::max(loops, 1);
    _state->loopType = type;
  }
  return *this;
}

Tween Tween::SetLink(Object& owner) const {
  if (_state) _state->owners.emplace_back(owner);
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (_state) _state->unscaled = true;
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
  if (_state) _state->autoKill = autoKill;
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  if (_state && callback) _state->onStart.push_back(std::move(callback));
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (_state && callback) _state->onUpdate.push_back(std::move(callback));
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (_state && callback) _state->onComplete.push_back(std::move(callback));
  return *this;
}

Tween Tween::Pause() const {
  if (_state) _state->playing = false;
  return *this;
}

void Tween::PlayForward() const {
  if (!_state) return;
  _state->playing = !_state->completed;
  _state->backwards = false;
}

void Tween::PlayBackwards() const {
  if (!_state) return;
  _state->playing = _state->position > Seconds::zero();
  _state->backwards = true;
}

// A tween that has not started is only paused, as seeking to 0 without a delay would start it.
void Tween::Rewind() const {
  if (Pause().IsActive() && _state->started) _state->Seek(Seconds::zero());
}

void Tween::Complete() const {
  if (_state && _state->loops != kLoopForever) _state->Seek(_state->Length());
}

void Tween::Kill() const {
  if (_state) _state->Kill();
}

bool Tween::IsActive() const { return _state && !_state->dead; }

bool Tween::IsPlaying() const { return IsActive() && _state->playing; }

Seconds Tween::Duration() const { return _state ? _state->Length() : Seconds::zero(); }

Task<> Tween::Wait(const CancellationToken& token) const {
  if (!_state || _state->completed) return CompletedTask();
  const CompletionSource<> source;
  // The only copy of the source goes on return, which cancels the task just handed out.
  if (_state->dead) return source.GetTask();
  _state->waiters.push_back(source);
  _state->cancellations += token.Register([state = _state.get()] { state->Kill(); });
  return source.GetTask();
}

Sequence::Sequence(Object& owner) : Tween(owner, Seconds::zero(), nullptr) { _state->ease = Ease::Linear; }

// After 1 s of content, a tween of 0.5 s goes in at 1 s and the length becomes 1.5 s; a Join that
// follows also starts at 1 s.
Sequence Sequence::Append(const Tween& tween) const {
  _state->lastAppended = _state->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return Insert(_state->lastAppended, tween); }

Sequence Sequence::Insert(Seconds at, const Tween& tween) const {
  if (!tween.IsActive()) return *this;
  if (tween._state->loops == kLoopForever)
    throw ArgumentException("An endless tween cannot be in a sequence.", "tween");
  tween._state->nested = true;
  auto& entries = _state->entries;
  // Entries at the same time keep the order in which they were put in.
  entries.insert(std::ranges::upper_bound(entries, at, {}, &detail::TweenState::Entry::at), {at, tween._state});
  // The length is read now, so the tween's delay and loops must be set before it is put in.
  _state->duration = std::max(_state->duration, at + tween.Duration());
  return *this;
}

Sequence Sequence::AppendInterval(Seconds interval) const {
  // A Join after this starts with the interval; an Append starts after it.
  _state->lastAppended = std::exchange(_state->duration, _state->duration + interval);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  _state->lastAppended = _state->duration;
  return InsertCallback(_state->duration, std::move(callback));
}

// The callback is the completion of a zero-length tween, which needs a living target to be built
// on.
Sequence Sequence::InsertCallback(Seconds at, std::function<void()> callback) const {
  if (!_state->owners.front()) return *this;
  return Insert(at, Tween(*_state->owners.front(), Seconds::zero(), [](float) {}).OnComplete(std::move(callback)));
}

void KillTweens(const Object& target) {
  for (const auto& tween : std::vector(Ambient<TweenRunner>::Get()._tweens)) {
    if (!tween->nested && tween->owners.front().Get() == &target) tween->Kill();
  }
}

void TweenRunner::Update(Seconds delta, Seconds unscaledDelta) {
  // A tween started by a callback is not in this copy and first moves in the next update.
  for (const auto& tween : std::vector(_tweens)) {
    if (tween->nested || tween->dead || !tween->playing) continue;
    const Seconds step = tween->unscaled ? unscaledDelta : delta;
    tween->position += tween->backwards ? -step : step;
    if (tween->backwards && tween->position <= Seconds::zero()) tween->playing = false;
    tween->Seek(tween->position);
  }
}

void TweenRunner::Sweep() {
  // By index: a routine that a kill unwinds may start more tweens.
  for (std::size_t index = 0; index < _tweens.size(); ++index) {
    if (const auto tween = _tweens[index]; !tween->nested && tween->IsOrphaned()) tween->Kill();
  }
  // Out of the list before they go: what they hold may end a wait, and the routine that wakes may start more.
  std::vector<std::shared_ptr<detail::TweenState>> leaving;
  const auto leaves = [](const auto& tween) { return tween->dead || tween->nested; };
  std::ranges::copy_if(_tweens, std::back_inserter(leaving), leaves);
  std::erase_if(_tweens, leaves);
  for (const auto& tween : leaving) {
    if (tween->dead) tween->ReleaseCallbacks();
  }
}

void TweenRunner::KillAll() {
  // Routines woken by a kill may start more tweens, so this repeats until none are left.
  while (!_tweens.empty()) {
    for (const auto& tween : std::exchange(_tweens, {})) tween->Kill();
  }
}

bool TweenRunner::HasMoving(bool gameTimeStands) const {
  return std::ranges::any_of(_tweens, [&](const auto& tween) {
    return !tween->dead && !tween->nested && tween->playing && (tween->unscaled || !gameTimeStands);
  });
}

// Nested tweens count too until Sweep takes them out.
int TweenRunner::LiveCount() const {
  return static_cast<int>(std::ranges::count_if(_tweens, [](const auto& tween) { return !tween->dead; }));
}

}  // namespace mornetta
