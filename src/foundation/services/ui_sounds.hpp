/*
 * Defines components that play a sound when the button, switcher or toggle on their node is used.
 * The base holds the clip and the audio service, the template in the middle finds the control, and
 * each final class subscribes to its own control's event. Awake has to find the control before
 * Start calls AddListener, which reads it.
 */
#pragma once

#include <utility>

#include "engine/ui/controls.hpp"
#include "foundation/services/audio_clips.hpp"
#include "foundation/ui/switcher.hpp"

namespace mornetta {

class IAudioService;

// Plays an interface sound for the control on its own node: `node.Add<UIButtonSound>()`.
class UIBehaviourSoundBase : public Component {
 public:
  explicit UIBehaviourSoundBase(AudioClipReference clip) : sfx(std::move(clip)) {}

  // Needed before the first sound, since PlaySfx goes through the service without a check.
  void SetDependencies(IAudioService& service) { audioService = service; }
  void PlaySfx();

 protected:
  virtual void AddListener() = 0;

 private:
  void Start() override;

  AudioClipReference sfx;
  Injected<IAudioService> audioService;
};

template <class T>
class UIBehaviourSound : public UIBehaviourSoundBase {
 public:
  using UIBehaviourSoundBase::UIBehaviourSoundBase;

 protected:
  Ref<T> component;

 private:
  void Awake() override { component = GetNode().template Require<T>(); }
};

class UIButtonSound final : public UIBehaviourSound<Button> {
 public:
  explicit UIButtonSound(AudioClipReference clip = Sounds::kButtonClick) : UIBehaviourSound(std::move(clip)) {}

 private:
  void AddListener() override;
};

class UISwitcherSound final : public UIBehaviourSound<Switcher> {
 public:
  explicit UISwitcherSound(AudioClipReference clip = Sounds::kToggle) : UIBehaviourSound(std::move(clip)) {}

 private:
  void AddListener() override;
};

class UIToggleSound final : public UIBehaviourSound<Toggle> {
 public:
  // With `playOnToggleOff` the sound plays on every change, on or off.
  explicit UIToggleSound(AudioClipReference clip = Sounds::kToggle, bool playOnToggleOn = true,
                         bool playOnToggleOff = true)
      : UIBehaviourSound(std::move(clip)), _playOnToggleOn(playOnToggleOn), _playOnToggleOff(playOnToggleOff) {}

 private:
  void AddListener() override;

  // Set alone, this gives a sound on switching on and silence on switching off.
  bool _playOnToggleOn;
  bool _playOnToggleOff;
};

}  // namespace mornetta
