/*
 * Declares how the game plays sounds: callers see IAudioService and pass clip references, and
 * AudioService is the engine component that implements it. Clips are kept by string in one map
 * that packs fill, so a pack has to be in before its sounds can be found. The service is handed
 * its mixer and Preferences through two setters, and holds separate sources for interface, effects
 * and music.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.hpp"
#include "foundation/services/audio_clips.hpp"

namespace mornetta {

class Preferences;

// Without a volume a sound plays at its reference's. An unknown clip plays nothing.
class IAudioService {
 public:
  using Volume = std::optional<float>;

  virtual ~IAudioService() = default;

  // Where two packs hold one identifier, the later wins.
  virtual void PopulateAudioClipContainer(const AudioClipPack& pack) = 0;
  // The default volume is repeated on the overrides because C++ takes default arguments from the
  // static type of the call; keep the two in step.
  virtual void PlayUiSfx(const AudioClipReference& reference, Volume volume = {}) = 0;
  virtual void PlaySfx(const AudioClipReference& reference, Volume volume = {}) = 0;
  virtual void PlaySfxAtPoint(const AudioClipReference& reference, Vec2 point, Volume volume = {}) = 0;
  virtual void PlayRandomSfx(std::span<const AudioClipReference> references, Volume volume = {}) = 0;
};

class AudioService final : public Component, public IAudioService {
 public:
  static constexpr std::string_view SfxGroupName = "SFX";
  static constexpr std::string_view UiGroupName = "UI";
  static constexpr std::string_view MusicGroupName = "Music";
  static constexpr std::string_view MasterVolumeKey = "Master Volume";

  void SetMixer(std::shared_ptr<AudioMixer> mixer) { _mixer = std::move(mixer); }
  void SetDependencies(Preferences& preferences) { _preferences = preferences; }

  void PopulateAudioClipContainer(const AudioClipPack& pack) override;
  void PlayUiSfx(const AudioClipReference& reference, Volume volume = {}) override;
  void PlaySfx(const AudioClipReference& reference, Volume volume = {}) override;
  void PlaySfxAtPoint(const AudioClipReference& reference, Vec2 point, Volume volume = {}) override;
  void PlayRandomSfx(std::span<const AudioClipReference> references, Volume volume = {}) override;

 private:
  void Awake() override;
  void Start() override;

  AudioSource& AddSource(std::string_view groupName, std::string_view label);
  void ApplySoundSwitch(bool soundEnabled);
  const AudioClip* Find(const AudioClipReference& reference) const;

  // Null until SetMixer, and shared, so the caller may keep its own handle.
  std::shared_ptr<AudioMixer> _mixer;
  // A map keeps its entries in place as others are added, so a pointer to a clip stays good when
  // another pack arrives.
  std::map<std::string, AudioClip> _audioClipContainer;
  Injected<Preferences> _preferences;
  Ref<AudioSource> _uiSource;
  Ref<AudioSource> _sfxSource;
  Ref<AudioSource> _musicSource;
};

// The template: gives the service a mixer with the three groups.
void BuildAudioService(AudioService& service);

}  // namespace mornetta
