#pragma once

#include "engine/ports/files.hpp"

namespace mornetta {

// The real file system. Writing, appending and moving create the folders that they need.
class DiskFiles : public IFiles {
 public:
  // Far above any saved file, and room for a level database of more than a million levels.
  static constexpr std::uintmax_t kMaxReadSize = std::uintmax_t{1} << 30;

  explicit DiskFiles(const Path& dataFolder);

  Path DataFolder() const override { return _dataFolder; }

  bool Exists(const Path& path) const override;
  std::string Read(const Path& path) const override;
  std::vector<Path> List(const Path& folder) const override;

  void Write(const Path& path, std::string_view bytes) override;
  void Append(const Path& path, std::string_view bytes) override;
  void Move(const Path& from, const Path& to) override;
  void Delete(const Path& path) override;
  void FlushFolder(const Path& folder) override;

 private:
  Path _dataFolder;
};

// Keeps a second copy of the game out of a data folder; throws when one is in it already, or when the folder cannot
// be made. The lock is on the folder itself, so it needs no right to write there and ends with the process, however
// that ends.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int _descriptor = -1;
};

}  // namespace mornetta
