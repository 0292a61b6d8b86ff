#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/ports/audio_device.hpp"

struct Mix_Chunk;

namespace mornetta {

class MixerAudio : public IAudioDevice {
 public:
  MixerAudio() = default;
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Looks for the sound device, once, or again after a rest. That takes a while, so it is put off until a sound plays
  // or `OpenOnce` is called.
  bool Open();
  void OpenOnce();
  // Closes the device while nothing plays, for its thread would wake many times a second. False while a sound plays.
  bool Rest();

  void Play(const std::filesystem::path& clip, int source, float volume, bool loop) override;
  void Stop(int source) override;
  void SetMasterVolume(float volume) override;
  Seconds Length(const std::filesystem::path& clip) override;

 private:
  enum class State { Untried, Open, Resting, Silent };
  static constexpr int kChannels = 24;

  Mix_Chunk* Load(const std::filesystem::path& clip);

  State _state = State::Untried;
  float _masterVolume = 1;
  std::array<int, kChannels> _sources{};  // of the sound that each channel last played
  std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> _clips;
};

}  // namespace mornetta
