#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/application.hpp"
#include "engine/core/time.hpp"
#include "engine/ports/audio_device.hpp"
#include "engine/ports/clock.hpp"
#include "engine/ports/device.hpp"
#include "engine/ports/display.hpp"
#include "engine/ports/files.hpp"
#include "engine/ports/input.hpp"

namespace mornetta {

class Container;

// What a platform supplies. It must outlive the engine.
struct Ports {
  IDisplay& display;
  IAudioDevice& audio;
  IClock& clock;
  IFiles& files;
  IDevice& device;
};

struct EngineOptions {
  // Looked in first to last.
  std::vector<std::filesystem::path> assetFolders;
  std::filesystem::path settingsFile;
  BuildProfile profile = BuildProfile::Release;
  std::uint64_t seed = 0;
};

struct EngineStats {
  std::int64_t frames = 0;
  std::int64_t redraws = 0;
  int nodes = 0;
  int tweens = 0;
  int routines = 0;
  int subscriptions = 0;
};

// One run of a game. The platform posts input, runs frames and asks for drawing; there is one engine at a time.
class Engine {
 public:
  Engine(const Ports& ports, const EngineOptions& options);
  ~Engine();

  Container& GetContainer();

  // Handled at the start of the next frame.
  void Post(const InputEvent& event);
  // `rested` is time that the platform slept on purpose (see `TimeToNextFrame`), which counts whole.
  void RunFrame(Seconds elapsed, Seconds rested = {});
  // Presents the scene when it looks different from last time, and says whether it did.
  bool Draw();
  Bitmap Snapshot();
  // How long the platform may sleep, unless input comes: zero while something moves or waits for the next frame, none
  // while nothing but input can bring change.
  std::optional<Seconds> TimeToNextFrame() const;
  // Whether the next frame has work that was split over frames, which need not wait for the frame rate.
  bool HasWorkPending() const;
  EngineStats Stats() const;

  // Raises `Quitting`, unwinds every routine, destroys the scene and disposes the services. The destructor does it when
  // nobody has.
  void Shutdown();

 private:
  struct Parts;

  void Dispatch(const InputEvent& event);

  std::unique_ptr<Parts> _parts;
};

}  // namespace mornetta
