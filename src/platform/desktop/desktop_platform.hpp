#pragma once

#include <filesystem>

#include "engine/engine.hpp"
#include "platform/desktop/desktop_cursor.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/desktop/mixer_audio.hpp"
#include "platform/desktop/opengl_probe.hpp"
#include "platform/desktop/window.hpp"

namespace mornetta {

// The ports of a run in a window. Throws when there is no display, or when another copy has the data folder.
class DesktopPlatform {
 public:
  explicit DesktopPlatform(const std::filesystem::path& dataFolder);

  Ports GetPorts() { return {_window, _audio, _clock, _files, _device}; }

  // Runs frames until the player or the game quits.
  void Run(Engine& engine);

 private:
  // First: its process must be started before the display is opened and before any thread.
  OpenGlProbe _probe;
  DataFolderLock _lock;
  DiskFiles _files;
  Window _window;
  DesktopCursor _cursor;
  MixerAudio _audio;
  SystemClock _clock;
  DesktopDevice _device{_window};
};

}  // namespace mornetta
