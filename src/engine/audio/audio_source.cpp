/*
 * Sends clips to the audio device under the input number that the mixer gave this source.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <utility>

#include "engine/ports/audio_device.hpp"

namespace mornetta {

Seconds AudioClip::Length() const { return AudioDevice().Length(file); }

AudioSource::AudioSource(AudioMixerGroup output) : _output(std::move(output)) {
  if (!_output.mixer) ThrowMissing(TypeId::Of<AudioMixer>());
  _input = _output.mixer->AddInput();
}

void AudioSource::Play(const AudioClip& clip, float volume) {
  Stop();
  Send(clip, volume, _loop);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) { Send(clip, volume, false); }

// One-shots go out under the same input number as other clips, so this addresses both.
void AudioSource::Stop() { AudioDevice().Stop(_input); }

void AudioSource::Send(const AudioClip& clip, float volume, bool loop) {
  // An inactive source drops the clip without an error, though `Play` has already stopped the
  // previous one.
  if (IsActiveAndEnabled()) AudioDevice().Play(clip.file, _input, std::clamp(volume, 0.0F, 1.0F), loop);
}

}  // namespace mornetta
