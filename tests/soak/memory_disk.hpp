#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/disk_files.hpp"

namespace mornetta {

// A data folder held in memory, which can fill up, fail a run of operations and be caught between any two operations.
// Other paths are read from the real disk.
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

  // Fails `count` operations from the `first` one on, counted from 0 from now, and lets the others through: a write
  // that fails leaves half of its bytes, as a disk that fills up in mid-write does; a move, a deletion or a flush that
  // fails changes nothing. Those of the spared files are not counted, and never fail.
  void FailFrom(int first, int count) { _failing = {_operations + first, _operations + first + count}; }
  void StopFailing() { _failing.reset(); }
  // The writes, appends, moves, deletions and flushes that may fail, in this disk's life, and those that did.
  int Operations() const { return _operations; }
  int Failures() const { return _failures; }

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
  void FlushFolder(const Path& folder) override;

  Health health = Health::Sound;
  // Files that another program keeps in the folder, such as the store's memory, which a full or read-only data folder
  // leaves alone.
  std::vector<Path> spared;

 private:
  bool Holds(const Path& path) const;
  bool IsSpared(const Path& path) const;
  void BeforeChange(const Path& path);
  void AppendBytes(const Path& path, std::string_view bytes);
  // Counts the operation; true when it is to fail.
  bool MustFail(const Path& path);

  DiskFiles _real;
  Content _content;
  std::optional<int> _changesLeft;
  std::optional<Content> _remains;
  int _changes = 0;
  std::optional<std::pair<int, int>> _failing;
  int _operations = 0;
  int _failures = 0;
  // A flush is of the folder, and counts as the spared file's when that was the last one changed.
  bool _wasSpared = false;
};

}  // namespace mornetta
