/*
 * Finds mixer groups by path and applies the master volume, kept in decibels, to the audio device
 * as a linear factor.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ports/audio_device.hpp"

namespace mornetta {

std::vector<AudioMixerGroup> AudioMixer::FindMatchingGroups(std::string_view subPath) {
  std::vector<AudioMixerGroup> groups;
  for (const auto& path : _groupPaths) {
    // `shared_from_this` needs the mixer to be owned by a `shared_ptr`. Each group found then
    // keeps the mixer alive.
    if (path.find(subPath) != std::string::npos) groups.push_back({shared_from_this(), path});
  }
  return groups;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  if (parameter != _masterVolumeParameter) return false;
  _masterVolume = std::clamp(decibels, kSilence, 0.0F);
  // -20 dB gives 0.1. At -80 the formula would still leave 0.0001, so silence is sent as a true 0.
  AudioDevice().SetMasterVolume(_masterVolume == kSilence ? 0 : std::pow(10.0F, _masterVolume / 20));
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  return parameter == _masterVolumeParameter ? std::optional(_masterVolume) : std::nullopt;
}

}  // namespace mornetta
