/*
 * Keeps the data folder as a map from full paths to bytes, and passes reads of other paths to the
 * real disk. A write, append, move or deletion first asks MustFail whether it falls in the run of
 * planned failures, and then goes through BeforeChange, which counts the change, takes the
 * snapshot of a planned death and refuses the change on a read-only disk.
 */
#include "soak/memory_disk.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/errors.hpp"

namespace mornetta {
namespace {

[[noreturn]] void Fail(const IFiles::Path& path, std::string_view why) {
  throw IoException(fmt::format("Cannot use '{}': {}", path.string(), why));
}

bool IsWithin(const IFiles::Path& path, const IFiles::Path& folder) {
  // The empty last part adds a separator, so that "data2/a" is not taken for something within
  // "data".
  return path.native().starts_with((folder / "").native());
}

}  // namespace

void MemoryDisk::DieNow() {
  _changesLeft.reset();
  // The first snapshot stands until Revive takes it, so a second death before that changes
  // nothing.
  if (!_remains) _remains = _content;
}

void MemoryDisk::Revive() { _content = std::exchange(_remains, std::nullopt).value(); }

bool MemoryDisk::IsSpared(const Path& path) const {
  // Its temporary files too.
  return std::ranges::any_of(spared, [&](const Path& file) { return path.native().starts_with(file.native()); });
}

bool MemoryDisk::Holds(const Path& path) const { return IsWithin(path, DataFolder()); }

bool MemoryDisk::Exists(const Path& path) const { return Holds(path) ? _content.contains(path) : _real.Exists(path); }

std::string MemoryDisk::Read(const Path& path, std::uintmax_t most) const {
  if (!Holds(path)) return _real.Read(path, most);
  if (!Exists(path)) Fail(path, "no such file");
  if (_content.at(path).size() > most)
    throw FileRefusedException(fmt::format("Cannot read '{}': too large", path.string()));
  return _content.at(path);
}

std::vector<IFiles::Path> MemoryDisk::List(const Path& folder) const {
  if (!Holds(folder / "")) return _real.List(folder);
  std::vector<Path> files;
  for (const auto& [path, bytes] : _content) {
    if (IsWithin(path, folder)) files.push_back(path);
  }
  return files;
}

void MemoryDisk::BeforeChange(const Path& path) {
  ++_changes;
  // After DieAfter(2), two changes pass and the snapshot is taken ahead of the third, since this
  // runs before the content is touched.
  if (_changesLeft && (*_changesLeft)-- == 0) DieNow();
  if (health == Health::ReadOnly && !IsSpared(path)) Fail(path, "read-only file system");
}

bool MemoryDisk::MustFail(const Path& path) {
  _wasSpared = IsSpared(path);
  if (_wasSpared) return false;
  const int operation = _operations++;
  // The end is excluded: FailFrom(2, 3) after 10 operations fails those numbered 12, 13 and 14.
  const bool fails = _failing && operation >= _failing->first && operation < _failing->second;
  if (fails) ++_failures;
  return fails;
}

void MemoryDisk::Write(const Path& path, std::string_view bytes) {
  const bool fails = MustFail(path);
  BeforeChange(path);
  // A write is three changes, the emptying and two halves, so a kill can leave the file empty or
  // half written. Of 5 bytes, 2 come first and then 3.
  _content[path].clear();
  AppendBytes(path, bytes.substr(0, bytes.size() / 2));
  if (fails) Fail(path, "no space left on device");
  AppendBytes(path, bytes.substr(bytes.size() / 2));
}

void MemoryDisk::Append(const Path& path, std::string_view bytes) {
  if (MustFail(path)) Fail(path, "no space left on device");
  AppendBytes(path, bytes);
}

void MemoryDisk::AppendBytes(const Path& path, std::string_view bytes) {
  BeforeChange(path);
  if (health == Health::Full && !IsSpared(path)) Fail(path, "no space left on device");
  _content[path] += bytes;
}

void MemoryDisk::Move(const Path& from, const Path& to) {
  if (MustFail(to)) Fail(to, "input/output error");
  BeforeChange(to);
  // Copy and erasure share one change, so no snapshot falls between them.
  _content[to] = Read(from);
  _content.erase(from);
}

void MemoryDisk::Delete(const Path& path) {
  if (!Exists(path)) return;
  if (MustFail(path)) Fail(path, "input/output error");
  BeforeChange(path);
  _content.erase(path);
}

void MemoryDisk::FlushFolder(const Path& folder) {
  if (!Holds(folder / "") || _wasSpared) return;
  if (MustFail(folder / "")) Fail(folder, "input/output error");
}

}  // namespace mornetta
