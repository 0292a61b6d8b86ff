/*
 * Tests the desktop layer against the real file system: file access, the choice and locking of the
 * data folder, the probe for direct rendering, and which addresses count as web addresses. Tests
 * that touch the disk declare their TemporaryFolder first, so that whatever works inside it is
 * destroyed before it. Hostile plants FIFOs, links and devices where a write is about to go and
 * later tells whether data got through them, while TooDeep builds a tree that defeats listing. The
 * data home test changes the environment of the whole process and puts it back at its end.
 */
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "engine/core/errors.hpp"
#include "engine/net/web_address.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/desktop/folders.hpp"
#include "platform/desktop/opengl_probe.hpp"
#include "support/console_lines.hpp"

namespace mornetta {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DiskFiles, KeepsBytesThroughWriteAppendAndMove) {
  const TemporaryFolder folder;
  DiskFiles files(folder / "data");
  const std::string large(200'000, '\0');
  files.Write(folder / "data/b", "the old content, which is longer");
  // A write that failed to cut the old content short would leave "new old content, which is
  // longer" here.
  files.Write(folder / "data/b", "new");
  files.Append(folder / "data/b", large);
  // Nothing has made the folder z, so Write has to; the file then stands in the way of Move, which
  // must replace it.
  files.Write(folder / "data/z/a", "replaced");
  files.Write(folder / "data/c", "");
  files.Move(folder / "data/b", folder / "data/z/a");
  files.Delete(folder / "data/missing");
  files.FlushFolder(files.DataFolder());

  EXPECT_EQ(files.Read(folder / "data/z/a"), "new" + large);
  // List goes into subfolders and gives files only, in this order; b is gone because it was moved,
  // and the empty c still counts.
  EXPECT_THAT(files.List(files.DataFolder()), testing::ElementsAre(folder / "data/c", folder / "data/z/a"));
  EXPECT_THAT(files.List(folder / "missing"), testing::IsEmpty());
}

TEST(DiskFiles, FailuresNameTheFile) {
  const TemporaryFolder folder;
  DiskFiles files(folder.Path());
  EXPECT_THAT([&] { files.Read(folder / "lost"); }, ThrowsMessage<IoException>(HasSubstr("lost")));
  EXPECT_THAT([&] { files.Move(folder / "lost", folder / "b"); }, ThrowsMessage<IoException>(HasSubstr("lost")));
  EXPECT_THAT([&] { files.Write("/dev/full", "coins"); }, ThrowsMessage<IoException>(HasSubstr("/dev/full")));
}

// A save's name may stand for something that would hang or swamp the start.
TEST(DiskFiles, ReadsOnlyRegularFilesOfASaneSize) {
  const TemporaryFolder folder;
  DiskFiles files(folder.Path());
  // Opening a FIFO that has no writer waits for one, and reading /dev/zero never ends, so Read has
  // to settle the type before it takes any bytes.
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "zero");
  std::filesystem::create_directory(folder / "folder");
  for (const char* name : {"fifo", "zero", "folder"}) {
    EXPECT_THAT([&] { files.Read(folder / name); }, ThrowsMessage<IoException>(HasSubstr("not a regular file")))
        << name;
  }
  files.Write(folder / "huge", "");
  std::filesystem::resize_file(folder / "huge", DiskFiles::kMaxReadSize + 1);
  EXPECT_THAT([&] { files.Read(folder / "huge"); }, ThrowsMessage<IoException>(HasSubstr("larger than")));
  files.Write(folder / "four", "four");
  // The limit is inclusive: four bytes pass at 4 and fail at 3.
  EXPECT_EQ(files.Read(folder / "four", 4), "four");
  EXPECT_THAT([&] { files.Read(folder / "four", 3); }, ThrowsMessage<IoException>(HasSubstr("larger than 3 bytes")));
}

namespace fs = std::filesystem;

// Things that someone may put where the game writes, each with what would show that it was written through. A FIFO's
// reading end is held open, so that a write through it would arrive there rather than wait for ever.
class Hostile {
 public:
  // The outside file holds known text, flushed as the stream closes at the end of the statement.
  // The other path is never made, so its mere existence would betray a write through the dangling
  // link.
  Hostile(const fs::path& root) : _outside(root / "outside"), _nowhere(root / "nowhere") {
    std::ofstream(_outside) << "kept";
  }
  ~Hostile() {
    for (const int end : _ends) close(end);
  }
  Hostile(const Hostile&) = delete;
  Hostile& operator=(const Hostile&) = delete;

  // Make compares these strings literally. One that it does not know falls through to its last
  // branch, which makes a device.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds{"a FIFO", "a link to a file outside", "a link to /dev/zero", "a dangling link",
                                   "a hard link to a file outside"};
    // Only root may make a device; one that swallows what it is given.
    if (geteuid() == 0) kinds.emplace_back("a device");
    return kinds;
  }

  // The path must be free, as each of these calls fails on a name that exists. A failed ASSERT
  // leaves only this function, and the test goes on.
  void Make(const std::string& kind, const fs::path& path) {
    if (kind == "a FIFO") {
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
      // Without O_NONBLOCK this open would wait for a writer. The descriptor also outlives the
      // name, so ExpectUntouched can still read from it once the FIFO has been deleted.
      _ends.push_back(open(path.c_str(), O_RDONLY | O_NONBLOCK));
    } else if (kind == "a link to a file outside") {
      fs::create_symlink(_outside, path);
    } else if (kind == "a link to /dev/zero") {
      fs::create_symlink("/dev/zero", path);
    } else if (kind == "a dangling link") {
      fs::create_symlink(_nowhere, path);
    } else if (kind == "a hard link to a file outside") {
      fs::create_hard_link(_outside, path);
    } else {
      ASSERT_EQ(mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
    }
  }

  // Nothing that was made so far was written through.
  void ExpectUntouched() const {
    // A hard link shares this file's content, so writing in place through one would show here too.
    EXPECT_EQ(DiskFiles(_outside.parent_path()).Read(_outside), "kept");
    EXPECT_FALSE(fs::exists(fs::symlink_status(_nowhere)));
    for (const int end : _ends) {
      char byte = 0;
      // With nothing written, read gives 0 when no writer is open and -1 when one is; only an
      // arrived byte gives 1.
      EXPECT_LE(read(end, &byte, 1), 0) << "a FIFO was written";
    }
  }

 private:
  fs::path _outside;
  fs::path _nowhere;
  std::vector<int> _ends;
};

TEST(DiskFiles, ReplacesWhatStandsAtANameInTheDataFolderAndWritesNothingThroughIt) {
  const TemporaryFolder folder;
  DiskFiles files(folder / "data");
  Hostile hostile(folder.Path());
  ConsoleLines warnings(LogLevel::Warning);
  for (const auto& kind : hostile.Kinds()) {
    SCOPED_TRACE(kind);
    const auto path = files.DataFolder() / "user_data.tmp";
    hostile.Make(kind, path);
    files.Write(path, "new");
    // symlink_status looks at the name itself; status would follow a surviving link and take its
    // regular target for a success.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(files.Read(path), "new");
    EXPECT_THAT(warnings.lines, testing::ElementsAre(
                                    testing::AllOf(HasSubstr(path.string()), HasSubstr("a new file takes its place"))));
    // ElementsAre wants exactly one warning for each kind, and the next Make needs the name free
    // again.
    warnings.lines.clear();
    files.Delete(path);
    hostile.ExpectUntouched();
  }
}

// Elsewhere nothing is the game's to remove; and a file that is only added to is never replaced.
TEST(DiskFiles, RefusesToWriteOrAppendToALinkAFifoOrADevice) {
  const TemporaryFolder folder;
  DiskFiles files(folder / "data");
  Hostile hostile(folder.Path());
  const std::function<void(const fs::path&)> writes[] = {
      [&](const fs::path& path) { files.Write(path, "new"); },
      [&](const fs::path& path) { files.Append(path, "new"); },
      [&](const fs::path& path) { files.OpenForAppending(path)->Append("new"); },
  };
  int name = 0;
  for (const auto& kind : hostile.Kinds()) {
    for (std::size_t way = 0; way < std::size(writes); ++way) {
      SCOPED_TRACE(fmt::format("{}, way {}", kind, way));
      // Way 0 gets a fresh name outside the data folder each time, elsewhere1, elsewhere2 and so
      // on; the other two share Current.log, which therefore has to be cleared of what the round
      // before left.
      const auto path = way == 0 ? folder / fmt::format("elsewhere{}", ++name) : files.DataFolder() / "Current.log";
      fs::remove(path);
      hostile.Make(kind, path);
      const auto type = fs::symlink_status(path).type();
      EXPECT_THAT([&] { writes[way](path); }, ThrowsMessage<IoException>(HasSubstr(path.string())));
      EXPECT_EQ(fs::symlink_status(path).type(), type);
      hostile.ExpectUntouched();
    }
  }
  EXPECT_THAT(
      [&] {
        // The first write makes the folder. The second finds it at the very name it wants and must
        // refuse, though other things in the data folder give way to a new file.
        files.Write(files.DataFolder() / "folder/x", "");
        files.Write(files.DataFolder() / "folder", "");
      },
      ThrowsMessage<IoException>(HasSubstr("it is a folder")));
}

// The system would take such a name for the part before the NUL, which is another file.
TEST(DiskFiles, RefusesANameThatHoldsANulByte) {
  const TemporaryFolder folder;
  DiskFiles files(folder / "data");
  files.Write(files.DataFolder() / "a", "kept");
  // The count of 6 takes in a, the NUL and .tmp. Without it the string would end at the NUL and
  // name the ordinary file a.
  const fs::path name = files.DataFolder() / std::string("a\0.tmp", 6);
  // Move is tried with the name at either end. In the second case b does not exist, yet the
  // message has to be about the NUL.
  const std::function<void()> uses[] = {
      [&] { files.Write(name, "new"); },
      [&] { files.Append(name, "new"); },
      [&] { files.OpenForAppending(name); },
      [&] { files.Read(name); },
      [&] { files.Move(name, folder / "b"); },
      [&] { files.Move(folder / "b", name); },
      [&] { files.Delete(name); },
  };
  for (const auto& use : uses) EXPECT_THAT(use, ThrowsMessage<IoException>(HasSubstr("NUL byte")));
  EXPECT_FALSE(files.Exists(name));
  EXPECT_EQ(files.Read(files.DataFolder() / "a"), "kept");
}

// A folder that not even the superuser can list: its path is longer than the system takes.
class TooDeep {
 public:
  // Each level adds 201 characters with its slash, so 25 add 5025, past the 4096 that Linux allows
  // a path.
  static constexpr int kLevels = 25;

  // Goes down by descriptor, naming one level at a time, because the whole path would be refused.
  // A failed step gives -1 and ends the loop, leaving a shallower tree.
  explicit TooDeep(const fs::path& top) : _top(top) {
    int at = open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < kLevels && at >= 0; ++level) {
      mkdirat(at, kName.c_str(), 0700);
      const int next = openat(at, kName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      close(at);
      at = next;
    }
    if (at >= 0) close(at);
  }
  // Opens every level down to the last, where openat fails and its -1 is dropped, then works back
  // up. Each folder removes the child closed just before it; the deepest has none, and the top
  // itself stays.
  ~TooDeep() {
    std::vector<int> folders{open(_top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    while (folders.back() >= 0) folders.push_back(openat(folders.back(), kName.c_str(), O_RDONLY | O_DIRECTORY));
    folders.pop_back();
    for (auto at = folders.rbegin(); at != folders.rend(); ++at) {
      if (at != folders.rbegin()) unlinkat(*at, kName.c_str(), AT_REMOVEDIR);
      close(*at);
    }
  }
  TooDeep(const TooDeep&) = delete;
  TooDeep& operator=(const TooDeep&) = delete;

  inline static const std::string kName = std::string(200, 'd');

 private:
  fs::path _top;
};

// One folder of assets that cannot be listed is said by its own name and left out; the rest is listed.
TEST(DiskFiles, ListsAroundAFolderThatCannotBeListed) {
  const TemporaryFolder folder;
  DiskFiles files(folder / "data");
  files.Write(folder / "assets/a.png", "a");
  files.Write(folder / "assets/deep/b.png", "b");
  const TooDeep tooDeep(folder / "assets/deep");
  ConsoleLines warnings(LogLevel::Warning);
  EXPECT_THAT(files.List(folder / "assets"),
              testing::ElementsAre(folder / "assets/a.png", folder / "assets/deep/b.png"));
  ASSERT_THAT(warnings.lines, testing::ElementsAre(HasSubstr("Cannot list")));
  EXPECT_GT(warnings.lines[0].size(), 4096);
  EXPECT_THAT(warnings.lines[0], HasSubstr((folder / "assets/deep" / TooDeep::kName).string()));
}

// As the XDG rules say, an XDG_DATA_HOME that is not a full path is ignored.
TEST(DefaultDataFolder, TakesTheDataHomeOnlyAsAFullPath) {
  // Copies the value, as setenv may invalidate the pointer from getenv, and keeps an unset
  // variable apart from an empty one.
  const auto saved = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto home = saved("HOME");
  const auto dataHome = saved("XDG_DATA_HOME");
  setenv("HOME", "/home/player", 1);
  for (const auto& [given, expected] : std::vector<std::pair<const char*, const char*>>{
           {"/data", "/data/Mornetta"},
           {"relative/data", "/home/player/.local/share/Mornetta"},
           {"", "/home/player/.local/share/Mornetta"},
       }) {
    setenv("XDG_DATA_HOME", given, 1);
    EXPECT_EQ(DefaultDataFolder(), fs::path(expected)) << given;
  }
  home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
  dataHome ? setenv("XDG_DATA_HOME", dataHome->c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

TEST(DataFolderLock, AdmitsOneCopyAndLeavesNoFile) {
  const TemporaryFolder folder;
  std::optional<DataFolderLock> first(folder.Path());
  // Another spelling of the same folder, so comparing paths as text would not do.
  EXPECT_THAT([&] { DataFolderLock(folder / "."); }, ThrowsMessage<IoException>(HasSubstr("already running")));
  first.reset();
  EXPECT_NO_THROW(DataFolderLock{folder.Path()});
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_THAT([] { DataFolderLock("/dev/null/cannot-be-made"); },
              ThrowsMessage<IoException>(HasSubstr("Cannot use '/dev/null/cannot-be-made' as the data folder: ")));
  EXPECT_THAT([] { DataFolderLock("/dev/null"); }, ThrowsMessage<IoException>(HasSubstr("data folder")));
}

// Each folder as a machine might have it, with whether OpenGL could render directly there. A file stands for a device
// whose kernel driver is named by what it holds; an empty one is no such device, as /dev/null.
TEST(CanRenderDirectly, NeedsANodeThatOpensWithADriverThatDraws) {
  using Make = std::function<void(const std::filesystem::path&)>;
  const auto file = [](const char* name, const char* driver = "i915") {
    return [name, driver](const std::filesystem::path& folder) { std::ofstream(folder / name) << driver; };
  };
  // Plays the kernel's part, taking at most the file's first 32 bytes as the driver's name. Empty
  // files and folders give none, the latter because read fails on them.
  const auto driverOf = [](int device) -> std::optional<std::string> {
    std::array<char, 32> name{};
    // The :: is needed, as a plain read would mean the variable being declared.
    const auto read = ::read(device, name.data(), name.size());
    if (read <= 0) return std::nullopt;
    return std::string(name.data(), static_cast<size_t>(read));
  };
  const struct {
    const char* machine;
    Make make;
    bool canRender;
  } cases[] = {
      {"no folder", [](const auto& folder) { std::filesystem::remove(folder); }, false},
      {"an empty folder", [](const auto&) {}, false},
      {"a render node", file("renderD128"), true},
      {"a card", file("card0", "amdgpu"), true},
      {"a render node that is a dead link",
       [](const auto& folder) { std::filesystem::create_symlink(folder / "gone", folder / "renderD128"); }, false},
      {"a render node that is a folder",
       [](const auto& folder) { std::filesystem::create_directory(folder / "renderD128"); }, false},
      {"other names",
       [&](const auto& folder) {
         file("controlD64")(folder);
         std::filesystem::create_directory(folder / "by-path");
         file("by-path/renderD128")(folder);
       },
       false},
      {"a card after a node that does not open",
       [&](const auto& folder) {
         std::filesystem::create_directory(folder / "renderD128");
         file("card1")(folder);
       },
       true},
      {"a render node that is no device", file("renderD128", ""), false},
      {"the firmware's screen and a virtual one",
       [&](const auto& folder) {
         // Both files open and name a driver, so it is the driver's name that must rule them out.
         file("card0", "simpledrm")(folder);
         file("card1", "vkms")(folder);
       },
       false},
      {"a screen that only shows, beside the node of a graphics card",
       [&](const auto& folder) {
         file("card0", "simpledrm")(folder);
         file("renderD128", "nouveau")(folder);
       },
       true},
  };
  for (const auto& [machine, make, canRender] : cases) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder / "dri");
    make(folder / "dri");
    EXPECT_EQ(CanRenderDirectly(folder / "dri", driverOf), canRender) << machine;
  }
  // The kernel's own answer: a file that is no device has no driver.
  const TemporaryFolder folder;
  // The same file passes in the table, where driverOf reads it; without that argument the probe
  // asks the kernel.
  file("renderD128")(folder.Path());
  EXPECT_FALSE(CanRenderDirectly(folder.Path()));
}

TEST(WebAddress, OnlyHttpAndHttpsMayBeOpened) {
  for (const char* url : {"http://a.example", "HTTPS://a.example/?q=1&r=2"}) EXPECT_TRUE(IsWebAddress(url)) << url;
  // Most of these lack a scheme, a host, or the right scheme at the very start; the last has all
  // three but also a line break.
  for (const char* url : {"", "http", "https://", "file:///etc/passwd", "--help", "x:http://a", "http://a\nb"}) {
    EXPECT_FALSE(IsWebAddress(url)) << url;
  }
}

}  // namespace
}  // namespace mornetta
