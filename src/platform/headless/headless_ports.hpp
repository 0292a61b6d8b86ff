#pragma once

#include <string>
#include <vector>

#include "engine/ports/audio_device.hpp"
#include "engine/ports/clock.hpp"
#include "engine/ports/device.hpp"
#include "platform/sdl/sdl_display.hpp"

namespace mornetta {

// A clock that moves only when it is told to.
class SimulatedClock : public IClock {
 public:
  static constexpr Instant kDefaultStart = std::chrono::sys_days(std::chrono::March / 7 / 2026) + 12h;

  Instant Now() const override { return _start + std::chrono::round<Instant::duration>(_passed); }
  std::chrono::seconds UtcOffset(Instant) const override { return utcOffset; }
  // Still, unless asked otherwise: a share of work within a frame is then all of it, however long the machine takes.
  std::chrono::nanoseconds WorkTime() const override {
    return realWorkTime ? IClock::WorkTime() : decltype(WorkTime()){};
  }

  void Set(Instant now) {
    _start = now;
    _passed = {};
  }
  // Forward or back.
  void Advance(Seconds by) { _passed += by; }

  std::chrono::seconds utcOffset{0};
  bool realWorkTime = false;

 private:
  Instant _start = kDefaultStart;
  std::chrono::duration<long double> _passed{};  // not in whole microseconds, so that sixty frames make a second
};

class SimulatedDevice : public IDevice {
 public:
  OperatingSystem System() const override { return system; }
  std::string UniqueIdentifier() const override { return identifier; }
  std::string Language() const override { return language; }
  bool IsInternetReachable() const override { return reachable; }

  bool OpenUrl(const std::string& url) override;
  void MoveToBackground() override { ++movesToBackground; }
  void KeepScreenAwake(bool awake) override { keptAwake = awake; }

  OperatingSystem system = OperatingSystem::Linux;
  std::string identifier = "0123456789abcdef0123456789abcdef";
  std::string language = "en";
  bool reachable = true;

  std::vector<std::string> openedUrls;
  int movesToBackground = 0;
  bool keptAwake = false;
};

// Makes no sound, and remembers what it was asked to play.
class RecordingAudio : public IAudioDevice {
 public:
  struct Sound {
    std::string name;  // the file's, without its extension
    int source = 0;
    float volume = 1;
    bool loop = false;
    bool stopped = false;
  };

  void Play(const std::filesystem::path& clip, int source, float volume, bool loop) override;
  void Stop(int source) override;
  void SetMasterVolume(float volume) override { masterVolume = volume; }
  Seconds Length(const std::filesystem::path& clip) override;

  std::vector<std::string> PlayedNames() const;

  std::vector<Sound> played;
  float masterVolume = 1;
};

// A screen that nobody watches: it draws only on `Capture`.
class HeadlessDisplay : public SdlDisplay {
 public:
  using SdlDisplay::SdlDisplay;

  Vec2Int Size() const override { return size; }
  Rect SafeArea() const override;
  void Present(const DrawList&, const std::vector<Rect>& damage) override {
    ++presents;
    lastDamage = damage;
  }

  Vec2Int size{540, 960};
  Insets notches;  // in pixels
  int presents = 0;
  std::vector<Rect> lastDamage;
};

}  // namespace mornetta
