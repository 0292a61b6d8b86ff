#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"

namespace mornetta {

// Plays the clips that a template gave it, one at a time, so that the code which asks for one need not know how it
// looks. A clip that is replaced jumps to its end. Nothing plays while the animator is disabled.
class Animator final : public Component {
 public:
  // A clip starts a tween, or sets things at once and returns an empty one.
  using Clip = std::function<Tween()>;
  using ParameterClip = std::function<Tween(int value)>;

  // Plays whenever the animator is enabled.
  Animator& SetEntry(Clip clip);
  Animator& AddTrigger(std::string name, Clip clip);
  // The clip plays when the value changes; a bool is 0 or 1. A parameter starts at 0.
  Animator& AddParameter(std::string name, ParameterClip clip);

  // A name that the template did not add is a `KeyNotFoundException`.
  void SetTrigger(std::string_view name);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  // Back to the beginning: every parameter 0, then the entry clip.
  void Rebind();

  // Of the clip that was started last.
  Seconds ClipLength() const { return _clipLength; }
  bool IsPlaying() const { return _playing.IsPlaying(); }

 private:
  struct Parameter {
    ParameterClip clip;
    int value = 0;
    int shown = 0;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Play(const Clip& clip);
  void Show(Parameter& parameter);
  void Stop();

  Clip _entry;
  std::map<std::string, Clip, std::less<>> _triggers;
  std::map<std::string, Parameter, std::less<>> _parameters;
  Tween _playing;
  Seconds _clipLength{};
};

}  // namespace mornetta
