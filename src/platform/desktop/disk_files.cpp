#include "platform/desktop/disk_files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/errors.hpp"

namespace mornetta {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path,
                       std::error_code why = {errno, std::generic_category()}) {
  throw IoException(fmt::format("Cannot {} '{}': {}", verb, path.string(), why.message()));
}

// A failure shows, with a better message, when the folder is used.
void CreateFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
    if (_descriptor < 0) Fail("open", path);
  }
  ~OpenFile() { close(_descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int Descriptor() const { return _descriptor; }

  std::string ReadAll(std::size_t most) const {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const auto count = read(_descriptor, block.data(), std::min(block.size(), most + 1 - bytes.size()))) {
      if (count > 0) {
        bytes.append(block.data(), count);
        if (bytes.size() > most) bytes.resize(most);
        if (bytes.size() == most) break;
      } else if (errno != EINTR) {
        Fail("read", _path);
      }
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const auto count = write(_descriptor, bytes.data(), bytes.size());
      if (count >= 0) {
        bytes.remove_prefix(count);
      } else if (errno != EINTR) {
        Fail("write", _path);
      }
    }
  }

  void Flush() const {
    // EINVAL: this kind of file has nothing to flush.
    if (fsync(_descriptor) != 0 && errno != EINVAL) Fail("flush", _path);
  }

 private:
  fs::path _path;
  int _descriptor;
};

}  // namespace

DiskFiles::DiskFiles(const Path& dataFolder) : _dataFolder(fs::absolute(dataFolder)) { CreateFolder(_dataFolder); }

bool DiskFiles::Exists(const Path& path) const {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

// A FIFO would hang the read and a device would never end it, so only a regular file is read, and no more of it than
// it held when it was opened.
std::string DiskFiles::Read(const Path& path) const {
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  struct stat status{};
  if (fstat(file.Descriptor(), &status) != 0) Fail("read", path);
  if (!S_ISREG(status.st_mode))
    throw IoException(fmt::format("Cannot read '{}': it is not a regular file", path.string()));
  if (static_cast<std::uintmax_t>(status.st_size) > kMaxReadSize) {
    throw IoException(fmt::format("Cannot read '{}': it is larger than {} bytes", path.string(), kMaxReadSize));
  }
  return file.ReadAll(static_cast<std::size_t>(status.st_size));
}

std::vector<IFiles::Path> DiskFiles::List(const Path& folder) const {
  std::vector<Path> files;
  if (!Exists(folder)) return files;
  try {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  } catch (const fs::filesystem_error& error) {
    Fail("list", folder, error.code());
  }
  std::ranges::sort(files);
  return files;
}

void DiskFiles::Write(const Path& path, std::string_view bytes) {
  CreateFolder(path.parent_path());
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  file.WriteAll(bytes);
  file.Flush();
}

void DiskFiles::Append(const Path& path, std::string_view bytes) {
  CreateFolder(path.parent_path());
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void DiskFiles::Move(const Path& from, const Path& to) {
  CreateFolder(to.parent_path());
  std::error_code error;
  fs::rename(from, to, error);
  if (error) Fail(fmt::format("move '{}' to", from.string()), to, error);
}

void DiskFiles::Delete(const Path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) Fail("delete", path, error);
}

void DiskFiles::FlushFolder(const Path& folder) { OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush(); }

DataFolderLock::DataFolderLock(const fs::path& folder) {
  // Without the folder nothing could be saved, and the player would lose all progress without a word.
  std::error_code why;
  fs::create_directories(folder, why);
  if (!fs::is_directory(folder)) {
    if (!why) why = std::make_error_code(std::errc::not_a_directory);
    throw IoException(fmt::format("Cannot use '{}' as the data folder: {}", folder.string(), why.message()));
  }
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened or locked at all is no reason not to play.
  if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(_descriptor);
  throw IoException(fmt::format("Another copy of the game is already running on '{}'.", folder.string()));
}

DataFolderLock::~DataFolderLock() {
  if (_descriptor >= 0) close(_descriptor);
}

}  // namespace mornetta
