/*
 * Stands in for the device, the sound and the screen, noting what the game asks for in public
 * fields that can be read afterwards.
 */
#include "platform/headless/headless_ports.hpp"

#include "engine/net/web_address.hpp"
#include "platform/sdl/wave_length.hpp"

namespace mornetta {

bool SimulatedDevice::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  openedUrls.push_back(url);
  return true;
}

void RecordingAudio::Play(const std::filesystem::path& clip, int source, float volume, bool loop) {
  played.push_back({clip.stem().string(), source, volume, loop});
}

void RecordingAudio::Stop(int source) {
  // Marks every record of the source, earlier clips included. With `|=`, a mark once set stays
  // when another source is stopped.
  for (auto& sound : played) sound.stopped |= sound.source == source;
}

Seconds RecordingAudio::Length(const std::filesystem::path& clip) { return WaveLength(clip); }

std::vector<std::string> RecordingAudio::PlayedNames() const {
  std::vector<std::string> names;
  for (const auto& sound : played) names.push_back(sound.name);
  return names;
}

Rect HeadlessDisplay::SafeArea() const {
  return Rect::FromCorners({notches.left, notches.bottom}, Vec2(size) - Vec2(notches.right, notches.top));
}

}  // namespace mornetta
