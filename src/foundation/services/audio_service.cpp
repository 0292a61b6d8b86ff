/*
 * Sets up one source each for UI sounds, effects and music on a mixer and plays clips by their id.
 * The mixer must be set before Awake, which throws without it, and a pack must be added before its
 * clips can be heard. A play call looks its reference up and does nothing when the id is unknown.
 * The sound switch acts on the mixer's master volume, so no source is stopped by it.
 */
#include "foundation/services/audio_service.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/storage/preferences.hpp"

namespace mornetta {
namespace {

constexpr float kLeastTimeScale = 0.01F;

Task<> DestroyAfter(Ref<Node> object, Seconds delay) {
  co_await Delay(delay);
  // The node may have been destroyed during the wait.
  if (object) object->Destroy();
}

}  // namespace

void AudioService::Awake() {
  if (!_mixer) throw MissingReferenceException("_mixer");
  _uiSource = AddSource(UiGroupName, "UI");
  _sfxSource = AddSource(SfxGroupName, "Sfx");
  _musicSource = AddSource(MusicGroupName, "Music");
  _musicSource->SetLoop(true);

  Own(_preferences->IsSoundEnabled.Changed.Subscribe(this, &AudioService::ApplySoundSwitch));
  // Only the shared effects source is stopped here; the UI and music sources are left alone when
  // the scene changes.
  Own(CurrentScene().ActiveSceneChanged.Subscribe([this] { _sfxSource->Stop(); }));
}

void AudioService::Start() { ApplySoundSwitch(_preferences->IsSoundEnabled.Value()); }

AudioSource& AudioService::AddSource(std::string_view groupName, std::string_view label) {
  const auto groups = _mixer->FindMatchingGroups(groupName);
  if (groups.empty()) throw MissingReferenceException(fmt::format("\"{}\" mixer group not found!", label));
  return GetNode().Add<AudioSource>(groups.front());
}

void AudioService::ApplySoundSwitch(bool soundEnabled) {
  if (_mixer) _mixer->SetFloat(MasterVolumeKey, soundEnabled ? 0 : AudioMixer::kSilence);
}

// The pointer leads into the container, so use it before another pack is added.
const AudioClip* AudioService::Find(const AudioClipReference& reference) const {
  const auto found = _audioClipContainer.find(reference.Id());
  return found == _audioClipContainer.end() ? nullptr : &found->second;
}

// GetAudioClipMap throws before anything is inserted, so a rejected pack leaves the container as
// it was. A later pack replaces clips with the same id.
void AudioService::PopulateAudioClipContainer(const AudioClipPack& pack) {
  for (const auto& [id, clip] : pack.GetAudioClipMap()) _audioClipContainer.insert_or_assign(id, clip);
}

// A volume given here replaces the reference's own and does not scale it: 0.8 over a reference at
// 0.5 plays at 0.8.
void AudioService::PlayUiSfx(const AudioClipReference& reference, Volume volume) {
  if (const auto* clip = Find(reference)) _uiSource->PlayOneShot(*clip, volume.value_or(reference.Volume()));
}

void AudioService::PlaySfx(const AudioClipReference& reference, Volume volume) {
  if (const auto* clip = Find(reference)) _sfxSource->PlayOneShot(*clip, volume.value_or(reference.Volume()));
}

void AudioService::PlaySfxAtPoint(const AudioClipReference& reference, Vec2 point, Volume volume) {
  const auto* clip = Find(reference);
  if (!clip) return;
  auto& object = CurrentScene().Root().AddChild("One shot audio").SetWorldPosition(point);
  object.Add<AudioSource>(_sfxSource->OutputGroup()).Play(*clip, volume.value_or(reference.Volume()));
  // The floor keeps the delay above zero at a time scale of 0: a clip of 2 seconds gets a delay of
  // 1 at scale 0.5, and of 0.02 at scale 0.
  DestroyAfter(object, clip->Length() * std::max(Frames().TimeScale(), kLeastTimeScale)).Forget();
}

void AudioService::PlayRandomSfx(std::span<const AudioClipReference> references, Volume volume) {
  if (references.empty()) return;
  PlaySfx(references[SharedRandom().Range(0, static_cast<int>(references.size()))], volume);
}

// Call this before the service's Awake, which looks the groups up by name and throws when one is
// not found.
void BuildAudioService(AudioService& service) {
  service.SetMixer(std::make_shared<AudioMixer>(std::vector<std::string>{"Master/UI", "Master/SFX", "Master/Music"},
                                                std::string(AudioService::MasterVolumeKey)));
}

}  // namespace mornetta
