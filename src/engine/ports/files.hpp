#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ambient.hpp"

namespace mornetta {

// The file system. Every failure is an `IoException` that names the file.
class IFiles {
 public:
  using Path = std::filesystem::path;

  virtual ~IFiles() = default;

  // Where the player's data is kept.
  virtual Path DataFolder() const = 0;

  virtual bool Exists(const Path& path) const = 0;
  virtual std::string Read(const Path& path) const = 0;
  // Every file below the folder, sorted; none when the folder is missing.
  virtual std::vector<Path> List(const Path& folder) const = 0;

  // Replaces the file's content; the bytes are on the disk when this returns.
  virtual void Write(const Path& path, std::string_view bytes) = 0;
  virtual void Append(const Path& path, std::string_view bytes) = 0;
  // Atomic; replaces `to`.
  virtual void Move(const Path& from, const Path& to) = 0;
  // A missing file is no error.
  virtual void Delete(const Path& path) = 0;
  // Makes the moves and deletions in the folder last.
  virtual void FlushFolder(const Path& folder) = 0;
};

inline IFiles& Files() { return Ambient<IFiles>::Get(); }

}  // namespace mornetta
