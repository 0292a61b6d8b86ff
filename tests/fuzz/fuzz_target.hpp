#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.hpp"
#include "engine/assets/asset_store.hpp"
#include "engine/core/random.hpp"
#include "engine/locale/localization.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/headless/headless_ports.hpp"
#include "support/console_lines.hpp"

namespace mornetta {

// A data folder in memory, in front of the disk, from which the assets are read.
class MemoryFiles final : public IFiles {
 public:
  MemoryFiles();

  // No folder can be made there, so the log is not written either.
  Path DataFolder() const override { return "/dev/null/data"; }
  bool Exists(const Path& path) const override { return _files.contains(path); }
  using IFiles::Read;
  std::string Read(const Path& path, std::uintmax_t most) const override;
  std::vector<Path> List(const Path& folder) const override { return _disk.List(folder); }
  void Write(const Path& path, std::string_view bytes) override {
    _changed.push_back(path);
    _files[path] = bytes;
  }
  void Append(const Path& path, std::string_view bytes) override {
    _changed.push_back(path);
    _files[path] += bytes;
  }
  std::unique_ptr<IAppendingFile> OpenForAppending(const Path& path) override { return _disk.OpenForAppending(path); }
  void Move(const Path& from, const Path& to) override;
  void Delete(const Path& path) override {
    _changed.push_back(path);
    _files.erase(path);
  }
  void FlushFolder(const Path&) override {}

  void Clear() {
    _files.clear();
    _changed.clear();
  }
  // Every file that was written, moved or deleted since the last clear.
  const std::vector<Path>& Changed() const { return _changed; }

 private:
  DiskFiles _disk;
  std::map<std::string, std::string> _files;
  std::vector<Path> _changed;
};

// One of the game's readers, with as much of the engine around it as it needs. There is one target at a time.
class FuzzTarget {
 public:
  static constexpr std::string_view kNames[] = {"saved_records", "level_database", "remote_document", "old_cache"};

  static std::unique_ptr<FuzzTarget> Create(std::string_view name);
  // Files that the game wrote, from which that target's search starts.
  static std::filesystem::path SeedFolder(std::string_view name);

  virtual ~FuzzTarget() = default;

  // Reads the input as the game would, and uses what came of it. Any exception is a finding.
  void Run(std::string_view input);

 protected:
  FuzzTarget() = default;

  virtual void Read(std::string_view input) = 0;

  static void Require(bool holds, std::string_view promise);
  // The errors logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors.lines, {}); }
  // Stands in for that asset until the next input.
  void ReplaceAsset(std::string_view key, std::string_view text) { _files.Write(_assets.File(key), text); }
  const MemoryFiles& Disk() const { return _files; }

 private:
  static std::filesystem::path AssetFolder();

  MemoryFiles _files;
  SimulatedClock _clock;
  SimulatedDevice _device;
  ApplicationState _application;
  Random _random{1};
  Ambient<IFiles> _currentFiles{_files};
  Ambient<IClock> _currentClock{_clock};
  Ambient<IDevice> _currentDevice{_device};
  Ambient<ApplicationState> _currentApplication{_application};
  Ambient<Random> _currentRandom{_random};
  AssetStore _assets{{AssetFolder()}};
  LocalizationTable _localization;
  ConsoleLines _errors{LogLevel::Error};
};

std::unique_ptr<FuzzTarget> CreateSavedRecordsTarget();
std::unique_ptr<FuzzTarget> CreateLevelDatabaseTarget();
std::unique_ptr<FuzzTarget> CreateRemoteDocumentTarget();
std::unique_ptr<FuzzTarget> CreateOldCacheTarget();

}  // namespace mornetta
