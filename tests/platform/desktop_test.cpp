#include <filesystem>
#include <optional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/errors.hpp"
#include "engine/net/web_address.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/desktop/folders.hpp"

namespace mornetta {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DiskFiles, KeepsBytesThroughWriteAppendAndMove) {
  const TemporaryFolder folder;
  DiskFiles files(folder / "data");
  const std::string large(200'000, '\0');
  files.Write(folder / "data/b", "the old content, which is longer");
  files.Write(folder / "data/b", "new");
  files.Append(folder / "data/b", large);
  files.Write(folder / "data/z/a", "replaced");
  files.Write(folder / "data/c", "");
  files.Move(folder / "data/b", folder / "data/z/a");
  files.Delete(folder / "data/missing");
  files.FlushFolder(files.DataFolder());

  EXPECT_EQ(files.Read(folder / "data/z/a"), "new" + large);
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
}

TEST(DataFolderLock, AdmitsOneCopyAndLeavesNoFile) {
  const TemporaryFolder folder;
  std::optional<DataFolderLock> first(folder.Path());
  EXPECT_THAT([&] { DataFolderLock(folder / "."); }, ThrowsMessage<IoException>(HasSubstr("already running")));
  first.reset();
  EXPECT_NO_THROW(DataFolderLock{folder.Path()});
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_THAT([] { DataFolderLock("/dev/null/cannot-be-made"); },
              ThrowsMessage<IoException>(HasSubstr("Cannot use '/dev/null/cannot-be-made' as the data folder: ")));
  EXPECT_THAT([] { DataFolderLock("/dev/null"); }, ThrowsMessage<IoException>(HasSubstr("data folder")));
}

TEST(WebAddress, OnlyHttpAndHttpsMayBeOpened) {
  for (const char* url : {"http://a.example", "HTTPS://a.example/?q=1&r=2"}) EXPECT_TRUE(IsWebAddress(url)) << url;
  for (const char* url : {"", "http", "https://", "file:///etc/passwd", "--help", "x:http://a", "http://a\nb"}) {
    EXPECT_FALSE(IsWebAddress(url)) << url;
  }
}

}  // namespace
}  // namespace mornetta
