/*
 * Checks how records are saved to files, read back and rescued when a file is missing, empty,
 * damaged, refused or out of reach. Beside the record itself (.sav) stand a backup (.bak), a
 * leftover of writing (.tmp) and a copy of what could not be used (.bad). Tests plant such files,
 * load or save through a handler, and then compare the value, the logged messages and the names
 * left in the folder. Some replace the file layer for the length of a block, so that a save or
 * load meets a failing disk while the check after it does not. TakeErrors hands over the logged
 * errors and empties the list, whereas Errors leaves them there.
 */
#include "foundation/storage/persistence_handler.hpp"

#include <gmock/gmock.h>

#include "engine/application.hpp"
#include "engine/locale/text.hpp"
#include "engine/storage/codecs.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/storage/path_service.hpp"
#include "support/console_lines.hpp"
#include "support/failing_files.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Carries its rule in IsValid, which is asked about the finished record. A negative count can
// therefore be written and parsed, and is turned down afterwards.
struct Tally : IValidate {
  explicit Tally(int start = 0) : count(start) {}

  bool IsValid() const override { return count >= 0; }
  void Describe(Fields& fields) {
    fields("count", count);
    fields("name", name);
  }

  int count;
  std::optional<std::string> name;
};

// A record with a count, as a wallet is.
struct Purse {
  // Here the bound is part of the field: a negative number is refused while it is being read, and
  // the member keeps the value it had.
  void Describe(Fields& fields) {
    fields.Count("coins", coins);
    fields("marks", marks);
  }

  // A value that the file could not supply, so a record whose coins were never read can be told
  // from one with 0.
  int coins = -1;
  std::vector<std::string> marks;
};

class Persistence : public testing::Test {
 protected:
  // -1 when there is no record.
  int Stored() { return FilePersistenceHandler("tally").TryLoad<Tally>().value_or(Tally(-1)).count; }

  // Names are relative to the data folder, so a file in a subfolder appears with its path, such as
  // "sub/user_data.bad".
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& file : Files().List(folders.Data())) names.push_back(file.lexically_relative(folders.Data()));
    return names;
  }

  // Declared before the engine, which is built from these folders.
  TestFolders folders;
  TestEngine engine{folders.Complete()};
  ConsoleLines warnings{LogLevel::Warning};
  FilePersistenceHandler store{"tally"};
};

TEST_F(Persistence, SavingLeavesOneFileAndClearingNone) {
  Tally live(4);
  EXPECT_FALSE(store.TryLoadInto(live));
  store.Save(Tally(1));
  // The second save has a file to replace, which is when a backup or temporary file could be left
  // behind.
  store.Save(Tally(2));
  EXPECT_THAT(FileNames(), ElementsAre("tally.sav"));
  EXPECT_EQ(folders.ReadSaved("tally.sav"), "{\n  \"count\": 2,\n  \"name\": null\n}");
  EXPECT_TRUE(store.TryLoadInto(live));
  EXPECT_EQ(live.count, 2);

  // Plants leftovers of an interrupted save, so that Clear has more to remove than the record.
  for (const char* name : {"tally.bak", "tally.tmp", "tally.bad"}) folders.WriteSaved(name, "{}");
  store.Clear();
  // What could not be read is kept until the player's data is wiped.
  EXPECT_THAT(FileNames(), ElementsAre("tally.bad"));
  EXPECT_THAT(engine.Errors(), IsEmpty());
  // A backslash in a name counts as a folder separator.
  EXPECT_EQ(FilePersistenceHandler("a\\b").FilePath(), folders.Data() / "a" / "b.sav");
  EXPECT_THROW(FilePersistenceHandler(""), ArgumentException);
}

TEST_F(Persistence, TheBackupStandsInForAMissingOrEmptyFile) {
  // The backup begins with a UTF-8 byte order mark, which must not stop it from being parsed.
  folders.WriteSaved("tally.bak", "\xEF\xBB\xBF{\"count\":1}");
  EXPECT_EQ(Stored(), 1);
  folders.WriteSaved("tally.sav", "");
  EXPECT_EQ(Stored(), 1);
  // One warning for two loads: a missing file is passed over silently, while an empty one is
  // reported.
  EXPECT_THAT(warnings.lines, ElementsAre("File '" + store.FilePath().string() + "' is empty."));
  // The backup is still there, but a readable main file goes before it.
  folders.WriteSaved("tally.sav", R"({"count":2})");
  EXPECT_EQ(Stored(), 2);
}

TEST_F(Persistence, ASaveThatFailsAnywhereLeavesTheOldRecordOrTheNew) {
  const char* old = R"({"count":1})";
  // The old record may be in the main file, in the backup alone, in the backup beside an empty
  // main file, or in the main file beside a still older backup with count 0.
  const std::map<std::string, std::string> starts[]{{{"tally.sav", old}},
                                                    {{"tally.bak", old}},
                                                    {{"tally.sav", ""}, {"tally.bak", old}},
                                                    {{"tally.sav", old}, {"tally.bak", R"({"count":0})"}}};
  for (const auto& start : starts) {
    // Fails the first file operation of a save, then the second, and so on, until a save gets
    // through with no failure. The number of operations need not be known here. The flag is an int
    // because it shares the declaration with step.
    for (int step = 1, failed = true; failed; ++step) {
      SCOPED_TRACE(testing::PrintToString(start) + " at step " + std::to_string(step));
      store.Clear();
      for (const auto& [name, text] : start) folders.WriteSaved(name, text);
      {
        // Confined to the block so that the load below reads from a working disk.
        const FailingFiles files(step, true);
        store.Save(Tally(2));
        failed = files.HasFailed();
      }
      if (failed) EXPECT_THAT(engine.TakeErrors(), ElementsAre(StartsWith("Failed to write file '")));
      // After a failed save both 1 and 2 are acceptable. A 0 would mean that the older backup had
      // won, and -1 that the record was lost. A save without a failure must give 2.
      EXPECT_THAT(Stored(), AnyOf(2, failed ? 1 : 2));
      EXPECT_THAT(engine.TakeErrors(), IsEmpty());
    }
  }
}

// What the game never writes: a count below its bound, no member of the record, or a misspelt one.
TEST_F(Persistence, ARefusedFileGivesWayToAGoodBackupAndIsKeptAsBad) {
  const char* good = R"({"coins": 4571, "marks": ["bought"]})";
  FilePersistenceHandler purse("purse");
  // Taken with the accepted files further down, these show the rule: a file is refused when it has
  // no known member, or when one is missing and an unknown one is present. A missing or an unknown
  // member alone is accepted.
  for (const char* refused : {R"({"coins": -5, "marks": ["x"]})", "{}", R"({"coinz": 5, "marks": ["x"]})",
                              R"({"marks": ["x"], "unknown": 1})"}) {
    for (const bool intoLive : {false, true}) {
      SCOPED_TRACE(std::string(refused) + (intoLive ? " into a live record" : " as a new record"));
      purse.Clear();
      folders.WriteSaved("purse.sav", refused);
      folders.WriteSaved("purse.bak", good);
      // Starts from a value found in neither file, so that anything kept from before the load, or
      // taken from the refused file, would be noticed.
      Purse live{.coins = 200};
      if (intoLive) {
        EXPECT_TRUE(purse.TryLoadInto(live));
      } else {
        live = purse.TryLoad<Purse>().value();
      }
      EXPECT_EQ(live.coins, 4571);
      EXPECT_THAT(live.marks, ElementsAre("bought"));
      EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("purse.sav")));
      // The bytes are kept exactly as they were, not written out anew from what was parsed.
      EXPECT_EQ(folders.ReadSaved("purse.bad"), refused);
      purse.Save(live);
      // The save put a good file in place of the refused one, so the backup is no longer needed
      // and goes. The bad copy stays.
      EXPECT_THAT(FileNames(), ElementsAre("purse.bad", "purse.sav"));
      EXPECT_EQ(purse.TryLoad<Purse>().value().coins, 4571);
    }
  }
  // Written before a member was added, or after another was.
  for (const char* fine : {R"({"coins": 3})", R"({"coins": 3, "marks": [], "added_later": true})"}) {
    folders.WriteSaved("purse.sav", fine);
    EXPECT_EQ(purse.TryLoad<Purse>().value().coins, 3) << fine;
  }
  EXPECT_THAT(engine.Errors(), IsEmpty());
}

// With no other copy, what can be read of it is used, and the file as it was is kept too.
TEST_F(Persistence, ARefusedFileWithNoBackupGivesWhatItCanAndIsKeptAsBad) {
  const char* refused = R"({"coins": -5, "marks": ["x"]})";
  FilePersistenceHandler purse("purse");
  for (const bool intoLive : {false, true}) {
    folders.WriteSaved("purse.sav", refused);
    Purse live{.coins = 200};
    if (intoLive) {
      EXPECT_TRUE(purse.TryLoadInto(live));
    } else {
      live = purse.TryLoad<Purse>().value();
    }
    // A refused number leaves the member untouched: the live record keeps its 200, a new one the
    // default of -1. The marks from the same file are still read.
    EXPECT_EQ(live.coins, intoLive ? 200 : -1);
    EXPECT_THAT(live.marks, ElementsAre("x"));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("'coins' cannot be negative, and -5 is refused")));
    EXPECT_EQ(folders.ReadSaved("purse.bad"), refused);
  }
}

// A record is written whole or not at all, so an empty file is something else's doing.
TEST_F(Persistence, AnEmptyFileIsLoggedAndKeptAsBadWithOrWithoutABackup) {
  for (const bool hasBackup : {false, true}) {
    // Clear leaves the bad copy of the previous round, and the empty file is set aside over it.
    store.Clear();
    folders.WriteSaved("tally.sav", "");
    if (hasBackup) folders.WriteSaved("tally.bak", R"({"count":1})");
    EXPECT_EQ(Stored(), hasBackup ? 1 : -1);
    // Contains and not ElementsAre, because the warnings of both rounds gather in one list.
    EXPECT_THAT(warnings.lines, Contains("File '" + store.FilePath().string() + "' is empty."));
    EXPECT_EQ(folders.ReadSaved("tally.bad"), "");
    store.Save(Tally(2));
    EXPECT_THAT(FileNames(), ElementsAre("tally.bad", "tally.sav"));
  }
}

// The disk says that it wrote the new file, but it holds something else.
class LossyFiles final : public ForwardingFiles {
 public:
  // Drops the first byte without reporting a failure. The text must not be empty, or substr would
  // throw.
  void Write(const Path& path, std::string_view bytes) override { Real().Write(path, bytes.substr(1)); }
};

TEST_F(Persistence, TheBackupStaysUntilTheNewFileReadsBackAsWritten) {
  store.Save(Tally(1));
  {
    // Constructing it puts it in place of the real files, and leaving the block brings those back.
    LossyFiles lossy;
    store.Save(Tally(2));
  }
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("does not read back as it was written")));
  // The bytes read back differ from those written, so the earlier record has to survive the save.
  EXPECT_EQ(Stored(), 1);
  engine.TakeErrors();
}

// However large, it is not read: the backup is, and the file goes aside as it stands.
TEST_F(Persistence, AFileLargerThanAnyRecordIsRefusedUnread) {
  folders.WriteSaved("tally.sav", "");
  // Grows the file to 1 GiB without the test having to produce that much data.
  std::filesystem::resize_file(folders.Data() / "tally.sav", std::uintmax_t{1} << 30);
  folders.WriteSaved("tally.bak", R"({"count":1})");
  EXPECT_EQ(store.TryLoad<Tally>().value().count, 1);
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("larger than")));
  store.Save(Tally(2));
  // The full size shows that the file was set aside whole, not shortened to what a record may
  // hold.
  EXPECT_EQ(std::filesystem::file_size(folders.Data() / "tally.bad"), std::uintmax_t{1} << 30);
  EXPECT_EQ(Stored(), 2);
}

TEST_F(Persistence, CompressedFilesAreBase64OfGzip) {
  // The serializer is given explicitly here. It writes compact text with "" for a missing name,
  // where the default above writes indented text with null.
  FilePersistenceHandler packed("tally", true, std::make_unique<FieldJsonSerializer>());
  packed.Save(Tally(3));
  EXPECT_EQ(Gunzip(FromBase64(folders.ReadSaved("tally.sav"))), R"({"count":3,"name":""})");
  // A fixed text and not the result of a Save, so that reading is checked apart from the handler's
  // own writing.
  folders.WriteSaved("tally.sav", "H4sIAAAAAAACA3u/e3+1UnJ+aV6JkpW5jlJeYm6qkpVS4uGN+Uq1ABoRWsgcAAAA");
  EXPECT_EQ(packed.TryLoad<Tally>().value().name, "año");
}

TEST_F(Persistence, EveryByteOrderMarkIsHonoured) {
  // The mark is the first character of the text, so each encoding below produces its own form of
  // it. The unknown member and the line endings must not get in the way either.
  const std::u32string text = U"\uFEFF{\r\n  \"name\": \"año\",\r\n  \"unknown\": [null]\r\n}\r\n";
  std::vector<std::string> files{FromCodePoints(text)};
  // Two widths in two byte orders, together with the UTF-8 text above, make five files.
  for (const int width : {2, 4}) {
    for (const bool bigEndian : {false, true}) {
      auto& bytes = files.emplace_back();
      // Splits a character into bytes, from the highest down for big endian. U+FEFF at width 2
      // becomes FE FF, or FF FE in the other order. The characters used all fit in 16 bits, so no
      // surrogate pairs are needed.
      for (const char32_t character : text) {
        for (int at = 0; at < width; ++at)
          bytes += static_cast<char>(character >> 8 * (bigEndian ? width - 1 - at : at));
      }
    }
  }
  for (const auto& bytes : files) {
    folders.WriteSaved("tally.sav", bytes);
    EXPECT_EQ(store.TryLoad<Tally>().value_or(Tally()).name, "año") << testing::PrintToString(bytes);
  }
}

TEST_F(Persistence, UnreadableFilesCountAsAbsentAndOutliveTheNextSave) {
  const ZipCompressor zip;
  FilePersistenceHandler packed("tally", true);
  // In order: JSON cut short, a compressed file cut short, cut JSON well compressed, a byte that
  // is not valid UTF-8, text in place of a number, about a million open brackets, and content that
  // unpacks to two bytes more than the limit.
  for (const std::string& bytes :
       {std::string(R"({"count":)"), zip.Compress("{}").substr(0, 16), zip.Compress(R"({"count":)"),
        zip.Compress("{\"name\":\"\xC0\"}"), zip.Compress(R"({"count":"1"})"), zip.Compress(std::string(1 << 20, '[')),
        zip.Compress("{}" + std::string(kMaxInflatedSize, ' '))}) {
    folders.WriteSaved("tally.sav", bytes);
    EXPECT_FALSE(packed.TryLoad<Tally>());
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(StartsWith("Failed to deserialize 'Tally': ")));
    packed.Save(Tally());
    // The bad copy matches this round's bytes, so a newer unusable file replaces the one set aside
    // before it.
    EXPECT_EQ(folders.ReadSaved("tally.bad"), bytes);
  }
}

// The game's own files go, by name; what else the folder holds stays, whatever it is called.
TEST_F(Persistence, TheWipeDeletesOnlyTheFilesThatTheGameSetsAside) {
  // These must survive: unknown names, a known name in a subfolder, and a live record, which has
  // not been set aside.
  const std::vector<std::string> foreign{"report.bad", "sub/photos/holiday.bad", "sub/user_data.bad", "notes.tmp",
                                         "user_data.sav"};
  for (const auto& name : foreign) folders.WriteSaved(name, "{}");
  for (const char* name : {"user_data.bad", "currency_data.bad", "shop_data.tmp", "preferences.bad",
                           "preferences.json.tmp", "saves.bad", "saves.journal.tmp", "level_progress_stash.bad"}) {
    folders.WriteSaved(name, "{}");
  }
  PersistentDataUtils::DeleteSetAsideFiles();
  EXPECT_THAT(FileNames(), testing::UnorderedElementsAreArray(foreign));
}

TEST_F(Persistence, EitherFormIsReadWhicheverTheHandlerWrites) {
  // Both handlers use the same file. The form is recognized on reading, so the setting decides
  // what is written and not what can be read.
  FilePersistenceHandler packed("tally", true);
  store.Save(Tally(4));
  EXPECT_EQ(packed.TryLoad<Tally>().value().count, 4);
  packed.Save(Tally(5));
  EXPECT_EQ(Stored(), 5);
  EXPECT_THAT(engine.Errors(), IsEmpty());
}

// The backup is the last good copy: it is read, and it outlives the save that replaces the damaged file.
TEST_F(Persistence, ADamagedFileGivesWayToItsBackup) {
  Tally live;
  // JSON cut short, the two opening bytes of gzip with no valid data behind them, and a null,
  // which parses but holds no record.
  for (const std::string& damage :
       {std::string(R"({"count":)"), std::string("\x1F\x8B garbage"), std::string("null")}) {
    folders.WriteSaved("tally.sav", damage);
    folders.WriteSaved("tally.bak", R"({"count":3})");
    EXPECT_EQ(Stored(), 3) << damage;
    EXPECT_TRUE(store.TryLoadInto(live));
    EXPECT_EQ(live.count, 3) << damage;
    // Two loads have met the damaged file by now, and the number of messages is left open.
    EXPECT_THAT(engine.TakeErrors(), Not(IsEmpty()));
    EXPECT_EQ(folders.ReadSaved("tally.bad"), damage);
    store.Save(live);
    EXPECT_THAT(FileNames(), ElementsAre("tally.bad", "tally.sav"));
    EXPECT_EQ(Stored(), 3);
  }
}

// A save that returned outlives a power cut: the renames that put it in place are made to last.
TEST_F(Persistence, ASaveThatReturnedOutlivesAPowerCut) {
  store.Save(Tally(1));
  // Put in place after the first save, so that the cut puts the second one to the test.
  PowerCutFiles disk;
  store.Save(Tally(2));
  disk.Cut();
  EXPECT_EQ(Stored(), 2);
}

// Wherever a clear stops, it leaves the newer file or none, never the older backup alone.
TEST_F(Persistence, AClearThatStopsHalfWayBringsNoOlderRecordBack) {
  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE("stopped at operation " + std::to_string(step));
    folders.WriteSaved("tally.sav", R"({"count":2})");
    folders.WriteSaved("tally.bak", R"({"count":1})");
    {
      const FailingFiles stopped(step, true);
      store.Clear();
    }
    // A 1 would mean that the main file went first and the cleared player got the older backup.
    EXPECT_THAT(Stored(), AnyOf(2, -1));
    // What is logged depends on the step that failed, so it is dropped before the next round.
    engine.TakeErrors();
  }
}

// Not bytes refused but a disk that would not give them, as for a file that the game may not open: the file is not
// set aside, nor written over, and the next start reads it.
TEST_F(Persistence, AFileThatTheDiskWouldNotGiveIsNotOverwritten) {
  folders.WriteSaved("tally.sav", R"({"count":7})");
  {
    const FailingFiles files(2);
    EXPECT_FALSE(store.TryLoad<Tally>());
  }
  // The handler remembers that a copy exists which it could not read, and the saves below then
  // leave the file alone.
  EXPECT_TRUE(store.HasUnreadCopy());
  store.Save(Tally(1));
  store.Save(Tally(2));
  EXPECT_EQ(folders.ReadSaved("tally.sav"), R"({"count":7})");
  // Nothing is known to be wrong with the bytes, so they are not set aside as bad.
  EXPECT_FALSE(Files().Exists(folders.Data() / "tally.bad"));
  engine.TakeErrors();
  // Stands in for a restart: what was remembered for this run is forgotten, and the file can be
  // read again.
  Application().PerRunInstances.clear();
  EXPECT_EQ(Stored(), 7);
}

TEST_F(Persistence, PopulatingKeepsWhatCameBeforeTheDamage) {
  // A number counts once something after it shows that it has ended. The comma or the line break
  // does so for 5, but the end of the file or a run of zero bytes does not, and the count then
  // stays at 0.
  const std::pair<std::string, int> cases[] = {
      {R"({"count":5,"name":"cu)", 5},
      {R"({"count":5,"na)", 5},
      {R"({"count":5,)", 5},
      {"{\"count\":5\r\n", 5},
      {R"({"count":5,oops})", 5},
      // A number at the very end may have lost digits.
      {R"({"count":5)", 0},
      {R"({"count":5)" + std::string(9, '\0'), 0},
  };
  for (const auto& [text, count] : cases) {
    folders.WriteSaved("tally.sav", text);
    Tally live;
    // Loading into a live record succeeds with what could be read, whereas TryLoad gives nothing
    // for a file cut short, as in the test of unreadable files.
    EXPECT_TRUE(store.TryLoadInto(live));
    EXPECT_EQ(live.count, count) << text;
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("tally.sav")));
  }
  EXPECT_THAT(FileNames(), ElementsAre("tally.bad", "tally.sav"));
}

TEST_F(Persistence, AnInvalidRecordCountsAsAbsentOrGivesWayToItsBackup) {
  // Saving does not ask IsValid, so the negative count reaches the file and is turned down on
  // loading.
  store.Save(Tally(-5));
  EXPECT_FALSE(store.TryLoad<Tally>());
  EXPECT_THAT(warnings.lines, ElementsAre("The deserialized object 'Tally' is invalid."));
  EXPECT_FALSE(store.TryLoad<std::shared_ptr<Tally>>());
  folders.WriteSaved("tally.bak", R"({"count":1})");
  EXPECT_EQ(Stored(), 1);
  // Both names hold the same bytes, so the invalid file was copied aside and also left where it
  // was.
  EXPECT_EQ(folders.ReadSaved("tally.bad"), folders.ReadSaved("tally.sav"));
}

TEST_F(Persistence, APreferenceKeyServesAsAStore) {
  PrefsPersistenceHandler key("tally");
  key.Save(Tally(6));
  EXPECT_EQ(key.TryLoad<Tally>().value().count, 6);
  // An empty text under the key is logged as an error, but a key that has been cleared is simply
  // absent. That is why one error is expected after two failed loads.
  Prefs().SetString("tally", "");
  EXPECT_FALSE(key.TryLoad<Tally>());
  key.Clear();
  EXPECT_FALSE(key.TryLoad<Tally>());
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("'tally' is empty")));
}

}  // namespace
}  // namespace mornetta
