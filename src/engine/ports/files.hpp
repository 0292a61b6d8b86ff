#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ambient.hpp"

namespace mornetta {

// A file that is only ever added to, and only by one thread at a time, for as long as this is open.
class IAppendingFile {
 public:
  virtual ~IAppendingFile() = default;

  virtual void Append(std::string_view bytes) = 0;
};

// The file system. Every failure is an `IoException` that names the file. Nothing is ever written through a link,
// and nothing that may block (a FIFO, a device) is opened: such a file is refused, or replaced where the whole file
// is written anew.
class IFiles {
 public:
  using Path = std::filesystem::path;

  static constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();

  virtual ~IFiles() = default;

  // Where the player's data is kept.
  virtual Path DataFolder() const = 0;

  virtual bool Exists(const Path& path) const = 0;
  // Only a regular file, and one of at most `most` bytes: anything else is refused unread.
  virtual std::string Read(const Path& path, std::uintmax_t most) const = 0;
  std::string Read(const Path& path) const { return Read(path, kAnySize); }
  // Every file below the folder, sorted; none when the folder is missing. A folder below it that cannot be listed is
  // logged and left out.
  virtual std::vector<Path> List(const Path& folder) const = 0;

  // A new file in place of whatever stood there; the bytes are on the disk when this returns.
  virtual void Write(const Path& path, std::string_view bytes) = 0;
  virtual void Append(const Path& path, std::string_view bytes) = 0;
  // For a writer that appends often, such as a log.
  virtual std::unique_ptr<IAppendingFile> OpenForAppending(const Path& path) = 0;
  // Atomic; replaces `to`.
  virtual void Move(const Path& from, const Path& to) = 0;
  // A missing file is no error.
  virtual void Delete(const Path& path) = 0;
  // Makes the moves and deletions in the folder last.
  virtual void FlushFolder(const Path& folder) = 0;
};

inline IFiles& Files() { return Ambient<IFiles>::Get(); }

}  // namespace mornetta
