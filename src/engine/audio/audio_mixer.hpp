#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mornetta {

class AudioMixer;

struct AudioMixerGroup {
  std::shared_ptr<AudioMixer> mixer;
  std::string path;  // "Master/UI"
};

// Named groups that sources play into, under one master volume, which is exposed as a parameter in decibels.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  static constexpr float kSilence = -80;

  AudioMixer(std::vector<std::string> groupPaths, std::string masterVolumeParameter)
      : _groupPaths(std::move(groupPaths)), _masterVolumeParameter(std::move(masterVolumeParameter)) {}

  // The groups whose path contains the text.
  std::vector<AudioMixerGroup> FindMatchingGroups(std::string_view subPath);

  // False, or none, for a parameter that is not exposed.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;

  // The number by which the device knows one source.
  int AddInput() { return ++_inputCount; }

 private:
  std::vector<std::string> _groupPaths;
  std::string _masterVolumeParameter;
  float _masterVolume = 0;
  int _inputCount = 0;
};

}  // namespace mornetta
