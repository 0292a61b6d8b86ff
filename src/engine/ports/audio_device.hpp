#pragma once

#include <filesystem>

#include "engine/core/ambient.hpp"
#include "engine/core/time.hpp"

namespace mornetta {

// Plays sound files. With no sound hardware it accepts everything and stays silent.
class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;

  // `source` is any number that `Stop` can later name. Volumes are linear, 0 to 1.
  virtual void Play(const std::filesystem::path& clip, int source, float volume, bool loop) = 0;
  virtual void Stop(int source) = 0;
  // Applies to the sounds now playing too.
  virtual void SetMasterVolume(float volume) = 0;
  virtual Seconds Length(const std::filesystem::path& clip) = 0;
};

inline IAudioDevice& AudioDevice() { return Ambient<IAudioDevice>::Get(); }

}  // namespace mornetta
