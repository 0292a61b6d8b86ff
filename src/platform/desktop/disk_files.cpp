#include "platform/desktop/disk_files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"

namespace mornetta {
namespace {

namespace fs = std::filesystem;

// A NUL byte is shown, not sent to a log.
std::string Shown(const fs::path& path) {
  std::string text = path.string();
  for (auto at = text.find('\0'); at != std::string::npos; at = text.find('\0', at)) text.replace(at, 1, "\\0");
  return text;
}

[[noreturn]] void Fail(std::string_view verb, const fs::path& path,
                       std::error_code why = {errno, std::generic_category()}) {
  throw IoException(fmt::format("Cannot {} '{}': {}", verb, Shown(path), why.message()));
}

// The system would end the name at its first NUL byte, and so take another file for it.
void RequireWholeName(const fs::path& path) {
  if (path.native().find('\0') == std::string::npos) return;
  throw IoException(fmt::format("Cannot use '{}': the name holds a NUL byte", Shown(path)));
}

// A failure shows, with a better message, when the folder is used.
void CreateFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
}

// What stands at the path itself, a link not followed; none when nothing does.
std::optional<struct stat> StatusOf(const fs::path& path) {
  struct stat status{};
  if (lstat(path.c_str(), &status) == 0) return status;
  if (errno != ENOENT) Fail("use", path);
  return std::nullopt;
}

// A regular file that no other name shares: what is written to it goes nowhere else.
bool IsFileOfItsOwn(const struct stat& status) { return S_ISREG(status.st_mode) && status.st_nlink <= 1; }

std::string_view KindOf(const struct stat& status) {
  if (S_ISLNK(status.st_mode)) return "a link";
  if (S_ISFIFO(status.st_mode)) return "a FIFO";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
  if (S_ISSOCK(status.st_mode)) return "a socket";
  if (S_ISDIR(status.st_mode)) return "a folder";
  if (S_ISREG(status.st_mode)) return "a file that has another name too";
  return "not a regular file";
}

// Never through a link, and never waiting for a FIFO's other end.
constexpr int kForWriting = O_NOFOLLOW | O_NONBLOCK;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
    if (_descriptor < 0) Fail("open", path);
  }
  OpenFile(OpenFile&& other) noexcept
      : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)) {}
  ~OpenFile() {
    if (_descriptor >= 0) close(_descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  OpenFile& operator=(OpenFile&&) = delete;

  struct stat Status() const {
    struct stat status{};
    if (fstat(_descriptor, &status) != 0) Fail("use", _path);
    return status;
  }

  void Seek(std::uintmax_t offset) const {
    if (lseek(_descriptor, static_cast<off_t>(offset), SEEK_SET) < 0) Fail("read", _path);
  }

  std::string ReadAll(std::size_t most) const {
    std::string bytes;
    // Once, rather than as the bytes come, which held the old and the new copy of a large file at once.
    bytes.reserve(std::min<std::size_t>(most, static_cast<std::size_t>(std::max<off_t>(Status().st_size, 0))));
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

  // A write is whole only once both have worked.
  void FlushAndClose() {
    if (fsync(_descriptor) != 0) Fail("flush", _path);
    Close();
  }
  void Close() {
    if (close(std::exchange(_descriptor, -1)) != 0) Fail("close", _path);
  }

 private:
  fs::path _path;
  int _descriptor;
};

// Only a regular file of its own is added to; anything else is refused before it is opened, as opening a device may
// already do something.
OpenFile OpenToAppend(const fs::path& path) {
  RequireWholeName(path);
  CreateFolder(path.parent_path());
  const auto refuse = [&](const struct stat& status) {
    throw IoException(fmt::format("Cannot append to '{}': it is {}", Shown(path), KindOf(status)));
  };
  if (const auto status = StatusOf(path); status && !IsFileOfItsOwn(*status)) refuse(*status);
  OpenFile file(path, O_WRONLY | O_APPEND | O_CREAT | kForWriting);
  if (const auto status = file.Status(); !IsFileOfItsOwn(status)) refuse(status);
  return file;
}

class AppendingFile final : public IAppendingFile {
 public:
  explicit AppendingFile(OpenFile file) : _file(std::move(file)) {}

  void Append(std::string_view bytes) override { _file.WriteAll(bytes); }

 private:
  OpenFile _file;
};

}  // namespace

DiskFiles::DiskFiles(const Path& dataFolder) : _dataFolder(fs::absolute(dataFolder)) { CreateFolder(_dataFolder); }

bool DiskFiles::Exists(const Path& path) const {
  std::error_code ignored;
  return path.native().find('\0') == std::string::npos && fs::exists(path, ignored);
}

// A FIFO would hang the read and a device would never end it, so only a regular file is opened, and no more of it is
// read than it held when it was opened.
namespace {

OpenFile OpenRegular(const fs::path& path) {
  const auto refuse = [&] {
    throw FileRefusedException(fmt::format("Cannot read '{}': it is not a regular file", Shown(path)));
  };
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) Fail("open", path);
  if (!S_ISREG(status.st_mode)) refuse();
  // Through a link, when the name is one: reading writes nothing.
  OpenFile file(path, O_RDONLY | O_NONBLOCK);
  if (!S_ISREG(file.Status().st_mode)) refuse();
  return file;
}

}  // namespace

std::string DiskFiles::Read(const Path& path, std::uintmax_t most) const {
  RequireWholeName(path);
  const OpenFile file = OpenRegular(path);
  const auto limit = std::min(most, kMaxReadSize);
  if (static_cast<std::uintmax_t>(file.Status().st_size) > limit) {
    throw FileRefusedException(fmt::format("Cannot read '{}': it is larger than {} bytes", Shown(path), limit));
  }
  return file.ReadAll(static_cast<std::size_t>(file.Status().st_size));
}

std::string DiskFiles::ReadPart(const Path& path, std::uintmax_t offset, std::size_t count) const {
  RequireWholeName(path);
  const OpenFile file = OpenRegular(path);
  file.Seek(offset);
  return file.ReadAll(count);
}

// A folder within that cannot be listed is said in the console by its own name, and the rest is listed: one unreadable
// folder of pictures need not stop the game. Only the folder asked for must be listed.
std::vector<IFiles::Path> DiskFiles::List(const Path& folder) const {
  std::vector<Path> files;
  if (!Exists(folder)) return files;
  std::vector<Path> folders{folder};
  while (!folders.empty()) {
    const Path current = std::move(folders.back());
    folders.pop_back();
    std::error_code why;
    fs::directory_iterator entry(current, why);
    for (const fs::directory_iterator end; !why && entry != end; entry.increment(why)) {
      std::error_code unknown;
      if (entry->is_directory(unknown) && !entry->is_symlink(unknown)) {
        folders.push_back(entry->path());
      } else if (entry->is_regular_file(unknown)) {
        files.push_back(entry->path());
      }
    }
    if (!why) continue;
    if (current == folder) Fail("list", folder, why);
    Console::LogWarning(fmt::format("Cannot list '{}', which is left out: {}", Shown(current), why.message()));
  }
  std::ranges::sort(files);
  return files;
}

// Nothing is written through a link, a FIFO or a device that stands at the path, nor into a file that has another
// name too. Directly in the data folder, where every name is the game's own, such a thing is said in the console and
// a new file takes its place; elsewhere it is refused, as nothing outside the folder is the game's to remove.
void DiskFiles::Write(const Path& path, std::string_view bytes) {
  RequireWholeName(path);
  CreateFolder(path.parent_path());
  if (const auto status = StatusOf(path); status && !IsFileOfItsOwn(*status)) {
    const auto kind = KindOf(*status);
    if (S_ISDIR(status->st_mode) || path.parent_path() != _dataFolder) {
      throw IoException(fmt::format("Cannot write '{}': it is {}", Shown(path), kind));
    }
    Console::LogWarning(fmt::format("'{}' is {}: a new file takes its place.", Shown(path), kind));
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("replace", path);
  }
  OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | kForWriting);
  if (!IsFileOfItsOwn(file.Status())) {
    throw IoException(fmt::format("Cannot write '{}': it changed into {}", Shown(path), KindOf(file.Status())));
  }
  file.WriteAll(bytes);
  file.FlushAndClose();
}

void DiskFiles::Append(const Path& path, std::string_view bytes) {
  OpenFile file = OpenToAppend(path);
  file.WriteAll(bytes);
  file.Close();
}

std::unique_ptr<IAppendingFile> DiskFiles::OpenForAppending(const Path& path) {
  return std::make_unique<AppendingFile>(OpenToAppend(path));
}

void DiskFiles::Move(const Path& from, const Path& to) {
  RequireWholeName(from);
  RequireWholeName(to);
  CreateFolder(to.parent_path());
  std::error_code error;
  fs::rename(from, to, error);
  if (error) Fail(fmt::format("move '{}' to", Shown(from)), to, error);
}

void DiskFiles::Delete(const Path& path) {
  RequireWholeName(path);
  std::error_code error;
  fs::remove(path, error);
  if (error) Fail("delete", path, error);
}

// EINVAL: this kind of folder has nothing to flush.
void DiskFiles::FlushFolder(const Path& folder) {
  RequireWholeName(folder);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) Fail("open", folder);
  const bool flushed = fsync(descriptor) == 0 || errno == EINVAL;
  const auto why = errno;
  close(descriptor);
  if (!flushed) Fail("flush", folder, {why, std::generic_category()});
}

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
