#pragma once

#include <array>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/audio_device.hpp"

struct Mix_Chunk;

namespace mornetta {

// Plays sounds through SDL_mixer, and holds SDL's sound system only while sounds play: once up, it has threads that
// wake many times a second (the device's, and ALSA's watch for new devices, ten times a second), even when silent.
// Bringing it up and shutting it down take milliseconds, and shutting ALSA's down up to a tenth of a second, so both
// are done off the frame. A sound that comes meanwhile waits for it.
class MixerAudio : public IAudioDevice {
 public:
  using Clock = std::chrono::steady_clock;

  // How long the sound system stays up after the last sound ends, for the next one: longer than the device holds of
  // what was mixed, so that a sound's end is heard. Up, a sound server's device costs processor time every second, and
  // bringing the system up and shutting it down costs some too (docs/performance.md); a player mostly taps the next
  // tile more than a quarter of a second after the last one lands, so that a longer wait mostly costs both.
  static constexpr Seconds kLinger = 100ms;

  explicit MixerAudio(Seconds linger = kLinger);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Loads the library, which takes a while, so that the first sound need not. Once the first frame is shown.
  void Prepare();
  // Brings the sound system up ahead of a sound that may follow, as a press comes before the click's sound.
  void Warm();
  // Plays the sounds that waited for the sound system, and shuts it down once nothing has played for the linger.
  // Gives how long the loop may sleep before it needs to call again; none: until something happens.
  std::optional<Seconds> Update();
  // Whether SDL's sound system is up in this process.
  static bool IsSoundSystemUp();
  // How many sounds play now.
  int Playing() const;

  void Play(const std::filesystem::path& clip, int source, float volume, bool loop) override;
  void Stop(int source) override;
  void SetMasterVolume(float volume) override;
  Seconds Length(const std::filesystem::path& clip) override;

 private:
  enum class State { Down, Starting, Up, Stopping, Silent };
  struct Sound {
    std::filesystem::path clip;
    int source = 0;
    float volume = 1;
    bool loop = false;
  };
  static constexpr int kChannels = 24;

  void Start();
  // Takes in what the thread that brought the sound system up or down did, waiting for it if need be.
  void Settle();
  void PlayNow(const Sound& sound);
  Mix_Chunk* Load(const std::filesystem::path& clip);

  Seconds _linger;
  State _state = State::Down;
  // What the thread that brings the sound system up or down gives: why it could not come up.
  std::future<std::optional<std::string>> _change;
  Clock::time_point _quietFrom;  // when the last sound ends, and the linger begins
  Clock::time_point _retryFrom;  // after a device that could not be opened
  bool _warned = false;
  std::vector<Sound> _waiting;  // for the sound system to come up
  float _masterVolume = 1;
  std::array<int, 3> _format{};           // of the device that the clips were converted for: rate, channels, samples
  std::array<int, kChannels> _sources{};  // of the sound that each channel last played
  std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> _clips;
};

}  // namespace mornetta
