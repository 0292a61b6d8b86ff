/*
 * Tracks one tween at a time: triggers, parameter changes and the entry clip all pass through
 * Play, which ends the current tween before it starts the next. A parameter changed while the
 * animator is inactive is caught up in OnEnable.
 */
#include "engine/scene/animator.hpp"

#include <fmt/format.h>

#include "engine/core/errors.hpp"

namespace mornetta {
namespace {

template <class Map>
auto& Lookup(Map& map, std::string_view name) {
  const auto found = map.find(name);
  if (found == map.end()) throw KeyNotFoundException(fmt::format("The animator has no '{}'.", name));
  return found->second;
}

}  // namespace

Animator& Animator::SetEntry(Clip clip) {
  _entry = std::move(clip);
  Play(_entry);
  return *this;
}

Animator& Animator::AddTrigger(std::string name, Clip clip) {
  _triggers[std::move(name)] = std::move(clip);
  return *this;
}

Animator& Animator::AddParameter(std::string name, ParameterClip clip) {
  _parameters[std::move(name)] = {std::move(clip)};
  return *this;
}

void Animator::SetTrigger(std::string_view name) { Play(Lookup(_triggers, name)); }

void Animator::SetInteger(std::string_view name, int value) {
  auto& parameter = Lookup(_parameters, name);
  parameter.value = value;
  Show(parameter);
}

int Animator::GetInteger(std::string_view name) const { return Lookup(_parameters, name).value; }

void Animator::Rebind() {
  for (auto& [name, parameter] : _parameters) SetInteger(name, 0);
  // Play returns early on an empty entry clip, so a parameter clip still running is ended here.
  Stop();
  Play(_entry);
}

void Animator::OnEnable() {
  Play(_entry);
  for (auto& [name, parameter] : _parameters) Show(parameter);
}

void Animator::Play(const Clip& clip) {
  if (!clip || !IsActiveAndEnabled()) return;
  // Ended before the new clip is made, so the old one's final values cannot overwrite what the new
  // one sets.
  Stop();
  _playing = clip().SetLink(*this);
  _clipLength = _playing.Duration();
}

// While inactive, `shown` stays as it was: a parameter then set from 0 to 2 has value 2 and shown
// 0, so the next OnEnable plays clip(2).
void Animator::Show(Parameter& parameter) {
  if (!IsActiveAndEnabled() || std::exchange(parameter.shown, parameter.value) == parameter.value) return;
  Play([&] { return parameter.clip(parameter.value); });
}

void Animator::Stop() {
  // Emptied first, so that a Stop reached from within Complete finds nothing to end again.
  const Tween playing = std::exchange(_playing, {});
  playing.Complete();
  playing.Kill();
}

}  // namespace mornetta
