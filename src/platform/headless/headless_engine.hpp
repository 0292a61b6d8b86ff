#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/engine.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/headless/headless_ports.hpp"

namespace mornetta {

class Node;

struct HeadlessOptions {
  std::filesystem::path dataFolder;
  // Looked in before the shipped assets.
  std::vector<std::filesystem::path> assetFolders;
  std::filesystem::path settingsFile;
  BuildProfile profile = BuildProfile::Release;
  std::uint64_t seed = 1;
  Vec2Int size{540, 960};
  std::string locale = "en";
  IClock::Instant now = SimulatedClock::kDefaultStart;
  std::chrono::seconds utcOffset{0};
  // In place of the disk; it must outlive the engine.
  IFiles* files = nullptr;
  // For a benchmark: a frame's share of work is measured in real time, as on a device, though the run then no longer
  // repeats itself frame for frame.
  bool realWorkTime = false;
};

// The ports of a run with no window, and the errors logged in it.
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(const HeadlessOptions& options);

  const std::vector<std::string>& Errors() const { return _errors; }
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  HeadlessDisplay display;
  RecordingAudio audio;
  SimulatedClock clock;
  DiskFiles files;
  SimulatedDevice device;

 private:
  std::vector<std::string> _errors;
  Subscription _listening;
};

// An engine on that platform. Time passes only in these calls, and input takes the same road as a mouse's. Positions
// are screen pixels from the bottom left.
class HeadlessEngine : public HeadlessPlatform, public Engine {
 public:
  static constexpr Seconds kFrame{1.0 / 60};

  explicit HeadlessEngine(const HeadlessOptions& options);

  void RunFrames(std::int64_t count = 1);
  void Run(Seconds duration);
  void Run(double seconds) { Run(Seconds(seconds)); }
  // False when the time ran out first.
  bool RunUntil(const std::function<bool()>& condition, Seconds longest = 30s);
  // Posts the event and runs a frame.
  void Send(const InputEvent& event);

  void Tap(Vec2 position);
  void Tap(const Node& node) { Tap(ScreenRect(node).Center()); }
  void Drag(Vec2 from, Vec2 to);
  void Drag(const Node& from, const Node& to) { Drag(ScreenRect(from).Center(), ScreenRect(to).Center()); }
  void PressKey(Key key) { Send(KeyInput{key}); }

  Rect ScreenRect(const Node& node) const;
  // Writes a PNG.
  void Shot(const std::filesystem::path& file);

  // Frames after which the game asked for the next one at once: a window would run each, where otherwise it sleeps
  // until input comes or something is due.
  std::int64_t BusyFrames() const { return _busyFrames; }

 private:
  std::int64_t _busyFrames = 0;
};

}  // namespace mornetta
