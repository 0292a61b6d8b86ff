#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/disk_files.hpp"

namespace mornetta {

// A data folder held in memory, which can fill up and can be caught between any two operations. Other paths are read
// from the real disk.
class MemoryDisk : public IFiles {
 public:
  using Content = std::map<Path, std::string>;
  enum class Health { Sound, Full, ReadOnly };

  explicit MemoryDisk(const Path& dataFolder) : _real(dataFolder) {}

  // Lets that many changes through, and then notes what a kill would leave; half of a write, if one is next.
  void DieAfter(int changes) { _changesLeft = changes; }
  void DieNow();
  bool IsDying() const { return _changesLeft.has_value(); }
  const std::optional<Content>& Remains() const { return _remains; }
  // Undoes all that happened after the death.
  void Revive();
  // Of every kind, in this disk's life.
  int Changes() const { return _changes; }

  Path DataFolder() const override { return _real.DataFolder(); }
  bool Exists(const Path& path) const override;
  using IFiles::Read;
  std::string Read(const Path& path, std::uintmax_t most) const override;
  std::vector<Path> List(const Path& folder) const override;
  void Write(const Path& path, std::string_view bytes) override;
  void Append(const Path& path, std::string_view bytes) override;
  // The log is written on the real disk, by its own thread.
  std::unique_ptr<IAppendingFile> OpenForAppending(const Path& path) override { return _real.OpenForAppending(path); }
  void Move(const Path& from, const Path& to) override;
  void Delete(const Path& path) override;
  void FlushFolder(const Path&) override {}

  Health health = Health::Sound;
  // Files that another program keeps in the folder, such as the store's memory, which a full or read-only data folder
  // leaves alone.
  std::vector<Path> spared;

 private:
  bool Holds(const Path& path) const;
  bool IsSpared(const Path& path) const;
  void BeforeChange(const Path& path);

  DiskFiles _real;
  Content _content;
  std::optional<int> _changesLeft;
  std::optional<Content> _remains;
  int _changes = 0;
};

}  // namespace mornetta
