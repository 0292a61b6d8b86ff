#include "foundation/storage/unit_of_work.hpp"

#include <gmock/gmock.h>

#include "engine/application.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "support/failing_files.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct Purse {
  void Describe(Fields& fields) {
    fields("coins", coins);
    fields("marks", marks);
  }

  int coins = 0;
  std::vector<std::string> marks;
};

// What a start would find: the journal applied, then the records and the preferences read.
struct Found {
  int coins;
  int boosters;
  std::string mark;

  bool operator==(const Found&) const = default;
  friend void PrintTo(const Found& found, std::ostream* out) {
    *out << found.coins << " coins, " << found.boosters << " boosters, mark '" << found.mark << "'";
  }
};

class Units : public testing::Test {
 protected:
  Units() {
    coinStore.Save(coins);
    boosterStore.Save(boosters);
  }

  // A purchase: two records and a preference.
  bool Grant() {
    UnitOfWork unit;
    coins.coins += 600;
    coins.marks.push_back("pack");
    coinStore.Save(coins);
    boosters.coins += 2;
    boosterStore.Save(boosters);
    Prefs().SetString("mark", "t1");
    return unit.Commit();
  }

  // Undoes a round's change, for the next round.
  void StartAgain() {
    coins = {.coins = 100};
    boosters = {.coins = 1};
    coinStore.Save(coins);
    boosterStore.Save(boosters);
    Prefs().DeleteKey("mark");
    Prefs().Flush();
    engine.TakeErrors();
  }

  Found Restart() {
    Application().PerRunInstances.clear();
    const PreferenceStore preferences;
    UnitOfWork::ApplyJournal();
    const auto read = [](const char* name) {
      return FilePersistenceHandler(name).TryLoad<Purse>().value_or(Purse{.coins = -1}).coins;
    };
    return {read("currency_data"), read("user_data"), Prefs().GetString("mark")};
  }

  TestFolders folders;
  TestEngine engine{folders.Complete()};
  Purse coins{.coins = 100};
  Purse boosters{.coins = 1};
  FilePersistenceHandler coinStore{"currency_data"};
  FilePersistenceHandler boosterStore{"user_data"};
};

TEST_F(Units, ACommitWritesEveryRecordAndThePreferencesAndLeavesNoJournal) {
  ASSERT_TRUE(Grant());
  EXPECT_FALSE(Files().Exists(UnitOfWork::JournalPath()));
  EXPECT_FALSE(Prefs().HasUnsavedChanges());
  EXPECT_EQ(Restart(), (Found{700, 3, "t1"}));
  EXPECT_THAT(engine.Errors(), IsEmpty());
}

// A kill stops every file operation from the chosen one on; the next start finds all of the change or none.
TEST_F(Units, AKillAtAnyFileOperationLeavesAllOrNothing) {
  const Found before{100, 1, ""};
  const Found after{700, 3, "t1"};
  for (int step = 1, failed = true; failed; ++step) {
    SCOPED_TRACE("killed at operation " + std::to_string(step));
    {
      const FailingFiles files(step, true);
      Grant();
      failed = files.HasFailed();
    }
    EXPECT_THAT(Restart(), AnyOf(before, after));
    StartAgain();
  }
}

// A full or read-only folder: nothing of the unit is left in memory for a later save to write.
TEST_F(Units, AFailedCommitPutsTheRecordsAndPreferencesBack) {
  {
    const FailingFiles files(1, true);
    EXPECT_FALSE(Grant());
  }
  EXPECT_EQ(coins.coins, 100);
  EXPECT_THAT(coins.marks, IsEmpty());
  EXPECT_EQ(boosters.coins, 1);
  EXPECT_EQ(Prefs().GetString("mark"), "");
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(testing::HasSubstr("saves.journal")));

  boosters.coins += 5;
  boosterStore.Save(boosters);
  EXPECT_EQ(Restart(), (Found{100, 6, ""}));
}

// The journal is whole, but the disk fills before the records are written: the change stands, in the journal.
TEST_F(Units, AJournalThatCannotBeWrittenOutIsReadInstead) {
  {
    const FailingFiles files(11);
    EXPECT_TRUE(Grant());
  }
  EXPECT_TRUE(Files().Exists(UnitOfWork::JournalPath()));
  EXPECT_EQ(FilePersistenceHandler("currency_data").TryLoad<Purse>().value().coins, 700);
  // A later save keeps the journal's other records with it.
  boosters.coins += 1;
  boosterStore.Save(boosters);
  EXPECT_FALSE(Files().Exists(UnitOfWork::JournalPath()));
  EXPECT_EQ(Restart(), (Found{700, 4, "t1"}));
}

// Its journal would be refused at the next start, and the rest of the change with it.
TEST_F(Units, OnlyTheGamesRecordsMayBeStaged) {
  for (const char* name : {"notes", "sub/user_data", "..\\user_data"}) {
    UnitOfWork unit;
    EXPECT_THROW(FilePersistenceHandler(name).Save(Purse{}), InvalidOperationException) << name;
  }
}

TEST_F(Units, AnInnerUnitJoinsTheOuterOne) {
  {
    const FailingFiles files(1, true);
    UnitOfWork outer;
    {
      UnitOfWork inner;
      coins.coins = 5;
      coinStore.Save(coins);
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(coins.coins, 5);
    EXPECT_FALSE(outer.Commit());
  }
  EXPECT_EQ(coins.coins, 100);
  engine.TakeErrors();
}

TEST_F(Units, ADamagedJournalIsKeptAndChangesNothing) {
  folders.WriteSaved("saves.journal", R"({"records": {"currency_data.sav": "{\"coins\": 9)");
  EXPECT_EQ(Restart(), (Found{100, 1, ""}));
  EXPECT_TRUE(Files().Exists(folders.Data() / "saves.bad"));
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(testing::HasSubstr("saves.journal")));
}

// Each name below, turned into a path, would be a file that the game does not write there, if any file at all.
TEST_F(Units, AJournalThatNamesAnythingButARecordIsKeptAsBadAndChangesNothing) {
  const auto victim = folders.Scratch("victim.txt");
  const std::string names[] = {"..\\victim.txt",
                               "../victim.txt",
                               victim.string(),
                               ".",
                               "",
                               "..",
                               std::string("currency_data.sav\0.txt", 22),
                               "currency_data.sav/",
                               "./user_data.sav",
                               "Currency_Data.sav",
                               "notes.sav",
                               "preferences.json",
                               "user_data.tmp",
                               "saves.journal"};
  for (const auto& name : names) {
    for (const Json& text : {Json("{}"), Json()}) {
      SCOPED_TRACE(Json(name).Compact() + " with " + text.Compact());
      folders.WriteSaved("../victim.txt", "kept");
      Json records = Json::Object();
      records.Set("currency_data.sav", Json(R"({"coins": 9})"));
      records.Set(name, text);
      Json journal = Json::Object();
      journal.Set("records", records);
      journal.Set("preferences", Json(R"({"mark": "t9"})"));
      folders.WriteSaved("saves.journal", journal.Compact());

      EXPECT_EQ(Restart(), (Found{100, 1, ""}));
      EXPECT_EQ(folders.ReadSaved("../victim.txt"), "kept");
      EXPECT_EQ(folders.ReadSaved("saves.bad"), journal.Compact());
      EXPECT_FALSE(Files().Exists(UnitOfWork::JournalPath()));
      EXPECT_THAT(engine.TakeErrors(), ElementsAre(testing::HasSubstr("Record " + Json(name).Compact() + " is not")));
    }
  }
}

// Set aside as it stands, however large: reading it whole would take the start's time and memory.
TEST_F(Units, AJournalLargerThanAllTheRecordsCouldBeIsKeptAsBadUnread) {
  folders.WriteSaved("saves.journal", "");
  std::filesystem::resize_file(folders.Data() / "saves.journal", std::uintmax_t{1} << 30);
  EXPECT_EQ(Restart(), (Found{100, 1, ""}));
  EXPECT_EQ(std::filesystem::file_size(folders.Data() / "saves.bad"), std::uintmax_t{1} << 30);
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(testing::HasSubstr("larger than")));

  Json records = Json::Object();
  records.Set("currency_data.sav", Json(R"({"coins":)" + std::string(PersistentDataUtils::kMaxRecordSize, ' ') + "9}"));
  Json journal = Json::Object();
  journal.Set("records", records);
  folders.WriteSaved("saves.journal", journal.Compact());
  EXPECT_EQ(Restart(), (Found{100, 1, ""}));
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(testing::HasSubstr("larger than any record")));
}

// A change that the process was stopped in: the journal is on the disk, and none of its records.
TEST_F(Units, AJournalThatAReadOnlyStartCannotWriteOutIsWhatThatStartReads) {
  {
    const FailingFiles stopped(4, true);
    ASSERT_TRUE(Grant());
  }
  {
    const ReadOnlyFiles readOnly;
    EXPECT_EQ(Restart(), (Found{700, 3, "t1"}));
    // Saved with the journal's other records, or not at all.
    boosters = FilePersistenceHandler("user_data").TryLoad<Purse>().value();
    boosters.coins += 1;
    boosterStore.Save(boosters);
    EXPECT_THAT(engine.TakeErrors(), Not(IsEmpty()));
  }
  EXPECT_EQ(FilePersistenceHandler("currency_data").TryLoad<Purse>().value().coins, 700);
  boosters.coins += 1;
  boosterStore.Save(boosters);
  EXPECT_FALSE(Files().Exists(UnitOfWork::JournalPath()));
  EXPECT_EQ(Restart(), (Found{700, 5, "t1"}));
  engine.TakeErrors();
}

// A full disk, then room again: a save that failed, and a kept unit after it, reach the disk only with the next save
// that can be made, and together: never the unit's coins without the boosters saved before it.
TEST_F(Units, WhatCouldNotBeSavedIsHeldAndWrittenWholeWithTheNextSave) {
  {
    const FailingFiles full(1, true);
    boosters.coins = 5;
    boosterStore.Save(boosters);
    // The player is told, once.
    EXPECT_TRUE(UnitOfWork::TakeNotice());
    UnitOfWork unit(UnitOfWork::OnFailure::Keep);
    coins.coins -= 60;
    coinStore.Save(coins);
    EXPECT_FALSE(unit.Commit());
    EXPECT_FALSE(UnitOfWork::TakeNotice());
  }
  EXPECT_EQ(Restart(), (Found{100, 1, ""}));
  engine.TakeErrors();
}

TEST_F(Units, AHeldChangeReachesTheDiskWithALaterSaveOfAnotherRecord) {
  {
    const FailingFiles full(1, true);
    boosters.coins = 5;
    boosterStore.Save(boosters);
    UnitOfWork unit(UnitOfWork::OnFailure::Keep);
    coins.coins -= 60;
    coinStore.Save(coins);
    EXPECT_FALSE(unit.Commit());
  }
  Purse energy{.coins = 9};
  FilePersistenceHandler("device_data").Save(energy);
  EXPECT_FALSE(Files().Exists(UnitOfWork::JournalPath()));
  EXPECT_EQ(FilePersistenceHandler("device_data").TryLoad<Purse>().value().coins, 9);
  EXPECT_EQ(Restart(), (Found{40, 5, ""}));
  engine.TakeErrors();
}

// One failed step of a kept unit's journal, then a booster used from stock: the purchase and its payment stay together.
TEST_F(Units, AKeptUnitWhoseJournalFailedOnceIsWrittenWithTheNextSave) {
  for (const int step : {1, 2, 3}) {
    SCOPED_TRACE("failed at operation " + std::to_string(step));
    coins = {.coins = 100};
    boosters = {.coins = 1};
    coinStore.Save(coins);
    boosterStore.Save(boosters);
    {
      const FailingFiles once(step);
      UnitOfWork unit(UnitOfWork::OnFailure::Keep);
      coins.coins -= 60;
      coinStore.Save(coins);
      boosters.coins += 1;
      boosterStore.Save(boosters);
      EXPECT_FALSE(unit.Commit());
    }
    EXPECT_TRUE(UnitOfWork::TakeNotice());
    boosters.coins -= 1;
    boosterStore.Save(boosters);
    EXPECT_EQ(Restart(), (Found{40, 1, ""}));
    engine.TakeErrors();
  }
}

// The preferences of a held change are not flushed alone at a frame's end, nor retried at every frame; a pause writes
// all that is held.
TEST_F(Units, WhileAChangeIsHeldThePreferencesWaitForItAndAPauseWritesBoth) {
  UnitOfWork::ApplyJournal();
  {
    const FailingFiles full(1, true);
    UnitOfWork unit(UnitOfWork::OnFailure::Keep);
    coins.coins += 600;
    coinStore.Save(coins);
    Prefs().SetString("mark", "t1");
    EXPECT_FALSE(unit.Commit());
    engine.TakeErrors();
    Prefs().Flush();
    EXPECT_THAT(engine.TakeErrors(), IsEmpty()) << "tried again at once";
  }
  Prefs().Flush();
  EXPECT_FALSE(Files().Exists(Prefs().FilePath()));
  Application().SetPaused(true);
  EXPECT_FALSE(UnitOfWork::HasPending());
  EXPECT_EQ(Restart(), (Found{700, 1, "t1"}));
}

// A disk that refuses one name, as a folder whose path is near the longest that it takes refuses the longer names.
class RefusingOneName final : public ForwardingFiles {
 public:
  explicit RefusingOneName(std::string name) : _name(std::move(name)) {}

  void Write(const Path& path, std::string_view bytes) override {
    if (path.filename() == _name) throw IoException("File name too long");
    Real().Write(path, bytes);
  }

 private:
  std::string _name;
};

// A change whose journal was written but one of whose files the disk refuses is tried again later, not at every frame.
TEST_F(Units, AChangeInTheJournalThatCannotBeWrittenOutIsNotTriedAgainAtEveryFrame) {
  UnitOfWork::ApplyJournal();
  const RefusingOneName refused("currency_data.tmp");
  EXPECT_TRUE(Grant());
  EXPECT_TRUE(UnitOfWork::HasPending());
  engine.TakeErrors();
  Prefs().SetString("volume", "low");
  Prefs().Flush();
  EXPECT_THAT(engine.TakeErrors(), IsEmpty()) << "tried again at once";
}

// A failing unit that saved a record more than once puts it back where the unit found it.
TEST_F(Units, AFailedUnitPutsARecordSavedSeveralTimesBackToItsStart) {
  const FailingFiles full(1, true);
  UnitOfWork unit;
  for (int booster = 0; booster < 3; ++booster) {
    boosters.coins += 1;
    boosterStore.Save(boosters);
  }
  EXPECT_FALSE(unit.Commit());
  EXPECT_EQ(boosters.coins, 1);
  // Its caller tells of it.
  EXPECT_FALSE(UnitOfWork::TakeNotice());
  engine.TakeErrors();
}

// Left by a stop, the journal is written out at the next start; one failed operation keeps it for the start after.
TEST_F(Units, AJournalStaysUntilEveryOneOfItsFilesIsWrittenOut) {
  for (int step = 3, failed = true; failed; ++step) {
    SCOPED_TRACE("failed at operation " + std::to_string(step));
    {
      const FailingFiles stopped(4, true);
      ASSERT_TRUE(Grant());
    }
    Application().PerRunInstances.clear();
    {
      const PreferenceStore preferences;
      const FailingFiles once(step);
      UnitOfWork::ApplyJournal();
      failed = once.HasFailed();
    }
    EXPECT_EQ(Restart(), (Found{700, 3, "t1"}));
    StartAgain();
  }
}

// A text that its record refuses, as the game never writes it, would replace a good file and its backup.
TEST_F(Units, AJournalWithATextThatItsRecordRefusesIsSetAsideWhole) {
  for (const char* refused : {R"({"coins": -5})", R"({"coins": "lots"})", "{}", R"({"coins": 9)"}) {
    SCOPED_TRACE(refused);
    folders.WriteSaved("currency_data.sav", R"({"coins": 4321})");
    Json records = Json::Object();
    records.Set("currency_data.sav", Json(refused));
    records.Set("user_data.sav", Json(R"({"coins": 7})"));
    Json journal = Json::Object();
    journal.Set("records", records);
    journal.Set("preferences", Json());
    folders.WriteSaved("saves.journal", journal.Compact());
    Application().PerRunInstances.clear();
    UnitOfWork::AddRecordCheck("currency_data", &CurrencyService::AcceptsSaved);
    UnitOfWork::ApplyJournal();
    EXPECT_EQ(folders.ReadSaved("currency_data.sav"), R"({"coins": 4321})");
    EXPECT_EQ(FilePersistenceHandler("user_data").TryLoad<Purse>().value().coins, 1);
    EXPECT_EQ(folders.ReadSaved("saves.bad"), journal.Compact());
    engine.TakeErrors();
  }
}

// The disk would not give the journal this time: it stays for the next start, and nothing is written meanwhile,
// which the journal would undo.
TEST_F(Units, AJournalThatCouldNotBeReadStaysAndNothingIsSavedUntilTheNextStart) {
  {
    const FailingFiles stopped(4, true);
    ASSERT_TRUE(Grant());
  }
  Application().PerRunInstances.clear();
  {
    const PreferenceStore preferences;
    {
      const FailingFiles once(2);
      UnitOfWork::ApplyJournal();
    }
    EXPECT_TRUE(UnitOfWork::TakeNotice());
    const auto before = folders.ReadSaved("user_data.sav");
    boosters.coins = 9;
    boosterStore.Save(boosters);
    EXPECT_EQ(folders.ReadSaved("user_data.sav"), before);
    EXPECT_FALSE(Files().Exists(folders.Data() / "saves.bad"));
  }
  EXPECT_EQ(Restart(), (Found{700, 3, "t1"}));
  engine.TakeErrors();
}

}  // namespace
}  // namespace mornetta
