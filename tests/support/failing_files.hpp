#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/ports/files.hpp"

namespace mornetta {

// Stands in front of the current `Files()` for as long as it lives, and fails chosen operations, counted from 1.
// A write that fails leaves half of its bytes behind.
class FailingFiles : public IFiles {
 public:
  // With `staysBroken` every later operation fails too, as when the process is killed at that point.
  explicit FailingFiles(int failAt, bool staysBroken = false) : _failAt(failAt), _staysBroken(staysBroken) {}

  bool HasFailed() const { return _count >= _failAt; }

  Path DataFolder() const override { return _real.DataFolder(); }
  bool Exists(const Path& path) const override { return Step(path).Exists(path); }
  using IFiles::Read;
  std::string Read(const Path& path, std::uintmax_t most) const override { return Step(path).Read(path, most); }
  std::vector<Path> List(const Path& folder) const override { return Step(folder).List(folder); }

  void Write(const Path& path, std::string_view bytes) override {
    if (_count + 1 == _failAt) _real.Write(path, bytes.substr(0, bytes.size() / 2));
    Step(path).Write(path, bytes);
  }
  void Append(const Path& path, std::string_view bytes) override { Step(path).Append(path, bytes); }
  // Not a step: the log is opened once, whenever a run first logs.
  std::unique_ptr<IAppendingFile> OpenForAppending(const Path& path) override { return _real.OpenForAppending(path); }
  void Move(const Path& from, const Path& to) override { Step(from).Move(from, to); }
  void Delete(const Path& path) override { Step(path).Delete(path); }
  void FlushFolder(const Path& folder) override { Step(folder).FlushFolder(folder); }

 private:
  IFiles& Step(const Path& path) const {
    ++_count;
    if (_staysBroken ? HasFailed() : _count == _failAt)
      throw IoException("The disk failed at '" + path.string() + "'.");
    return _real;
  }

  IFiles& _real = Files();
  int _failAt;
  bool _staysBroken;
  mutable int _count = 0;
  Ambient<IFiles> _ambient{*this};
};

// Stands in front of the current `Files()` for as long as it lives, and passes every call on to it: a test's disk
// overrides only what it does otherwise.
class ForwardingFiles : public IFiles {
 public:
  Path DataFolder() const override { return _real.DataFolder(); }
  bool Exists(const Path& path) const override { return _real.Exists(path); }
  using IFiles::Read;
  std::string Read(const Path& path, std::uintmax_t most) const override { return _real.Read(path, most); }
  std::string ReadPart(const Path& path, std::uintmax_t offset, std::size_t count) const override {
    return _real.ReadPart(path, offset, count);
  }
  std::vector<Path> List(const Path& folder) const override { return _real.List(folder); }

  void Write(const Path& path, std::string_view bytes) override { _real.Write(path, bytes); }
  void Append(const Path& path, std::string_view bytes) override { _real.Append(path, bytes); }
  std::unique_ptr<IAppendingFile> OpenForAppending(const Path& path) override { return _real.OpenForAppending(path); }
  void Move(const Path& from, const Path& to) override { _real.Move(from, to); }
  void Delete(const Path& path) override { _real.Delete(path); }
  void FlushFolder(const Path& folder) override { _real.FlushFolder(folder); }

 protected:
  IFiles& Real() const { return _real; }

 private:
  IFiles& _real = Files();
  Ambient<IFiles> _ambient{*this};
};

// Stands in front of the current `Files()` for as long as it lives, as a data folder that can be read but not changed.
class ReadOnlyFiles : public ForwardingFiles {
 public:
  void Write(const Path& path, std::string_view) override { Refuse(path); }
  void Append(const Path& path, std::string_view) override { Refuse(path); }
  void Move(const Path& from, const Path&) override { Refuse(from); }
  void Delete(const Path& path) override { Refuse(path); }
  void FlushFolder(const Path&) override {}

 private:
  [[noreturn]] static void Refuse(const Path& path) {
    throw IoException("Cannot change '" + path.string() + "': read-only file system");
  }
};

// Stands in front of the current `Files()` for as long as it lives, as a disk on which a file's bytes last once
// written, but moves and deletions only once their folder is flushed: `Cut` undoes those that were not, as a power cut
// would.
class PowerCutFiles : public ForwardingFiles {
 public:
  void Move(const Path& from, const Path& to) override {
    Note(from);
    Note(to);
    Real().Move(from, to);
  }
  void Delete(const Path& path) override {
    Note(path);
    Real().Delete(path);
  }
  void FlushFolder(const Path& folder) override {
    Real().FlushFolder(folder);
    _unflushed.clear();
  }

  void Cut() {
    for (const auto& [path, bytes] : std::exchange(_unflushed, {})) {
      if (bytes) {
        Real().Write(path, *bytes);
      } else {
        Real().Delete(path);
      }
    }
  }

 private:
  // What the path held before its first change since the last flush.
  void Note(const Path& path) {
    if (!_unflushed.contains(path))
      _unflushed.emplace(path, Real().Exists(path) ? std::optional(Real().Read(path)) : std::nullopt);
  }

  std::map<Path, std::optional<std::string>> _unflushed;
};

}  // namespace mornetta
