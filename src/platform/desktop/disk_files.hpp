#pragma once

#include "engine/ports/files.hpp"

namespace mornetta {

// The real file system. Writing, appending and moving create the folders that they need. A name that holds a NUL
// byte is refused: the system would take it for a shorter one.
class DiskFiles : public IFiles {
 public:
  // Far above any saved file, and room for a level database of more than a million levels.
  static constexpr std::uintmax_t kMaxReadSize = std::uintmax_t{1} << 30;

  explicit DiskFiles(const Path& dataFolder);

  Path DataFolder() const override { return _dataFolder; }

  bool Exists(const Path& path) const override;
  using IFiles::Read;
  std::string Read(const Path& path, std::uintmax_t most) const override;
  std::string ReadPart(const Path& path, std::uintmax_t offset, std::size_t count) const override;
  std::vector<Path> List(const Path& folder) const override;

  void Write(const Path& path, std::string_view bytes) override;
  void Append(const Path& path, std::string_view bytes) override;
  std::unique_ptr<IAppendingFile> OpenForAppending(const Path& path) override;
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
