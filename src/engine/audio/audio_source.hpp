#pragma once

#include <filesystem>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/node.hpp"

namespace mornetta {

struct AudioClip {
  std::filesystem::path file;

  Seconds Length() const;
};

// Plays clips into a mixer group. Its sounds end when it is disabled or destroyed.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioMixerGroup output);

  const AudioMixerGroup& OutputGroup() const { return _output; }
  void SetLoop(bool loop) { _loop = loop; }

  // In place of what it was playing.
  void Play(const AudioClip& clip, float volume = 1);
  // Once, over what it is playing.
  void PlayOneShot(const AudioClip& clip, float volume = 1);
  void Stop();

 private:
  void OnDisable() override { Stop(); }
  void Send(const AudioClip& clip, float volume, bool loop);

  AudioMixerGroup _output;
  int _input;
  bool _loop = false;
};

}  // namespace mornetta
