#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/preference_store.hpp"

namespace mornetta {

// Changes to several saved records, and to the preferences, that reach the disk whole or not at all.
//
//   UnitOfWork unit;
//   wallet.Add(600);             // staged, not written
//   Prefs().SetString(mark, id);  // likewise
//   if (!unit.Commit()) ...      // neither is anywhere: not on the disk, nor in memory
//
// While a unit is open, the saves of the file records are staged in it. `Commit` writes their new texts and the
// preferences to one journal file, atomically, then writes each record's file, then removes the journal. A journal
// that a stop left behind is applied again at the next start, before any record loads.
//
// A change whose texts are not all in their files is held, whole: the texts of a journal that could not be written
// out, those of a unit kept after its journal failed, a plain save that failed, the preferences when their flush
// failed. While anything is held, every save, and the preferences' flush, goes through a unit whose journal holds all
// of it besides the new texts, so that none of a held change reaches the disk without the rest of it. Held work is
// tried again at each later save, when the app is paused or quits, and every few seconds from the preferences' flush.
//
// While a journal stands that could not be read, or a record's file that could not be opened, nothing at all is
// written in this run: either may hold what the others' files lack, and the next start reads them again.
class UnitOfWork {
 public:
  enum class OnFailure {
    // The records and the preferences go back to where they stood when the unit began.
    RollBack,
    // They keep the change, held whole for a later save to write.
    Keep,
  };

  explicit UnitOfWork(OnFailure onFailure = OnFailure::RollBack);
  // One that was not committed fails.
  ~UnitOfWork();
  UnitOfWork(const UnitOfWork&) = delete;
  UnitOfWork& operator=(const UnitOfWork&) = delete;

  // True when the change is sure to reach the disk: it is in its files, or in a journal that the next start applies.
  // A unit opened inside another joins it, and its commit is the outer one's to make: it only answers true.
  bool Commit();

  // The unit that saves are staged in now, if any.
  static UnitOfWork* Current();

  // For the stores. The bytes of a record's ".sav", none for its deletion; `restore` puts the record in memory back.
  // The first restore given for a file is the one kept.
  void Stage(const std::filesystem::path& file, std::optional<std::string> bytes, std::function<void()> restore);
  // A plain save that failed: its text is held until a unit writes it with whatever else is held.
  static void Hold(const std::filesystem::path& file, std::optional<std::string> bytes);

  // At the start, before any record loads. What cannot be written out yet is held, and read from the journal. From
  // here on, the preferences' flush is this class's to make.
  static void ApplyJournal();
  // The text that is held for the file: none when nothing is, an empty optional for a deletion.
  static std::optional<std::optional<std::string>> Pending(const std::filesystem::path& file);
  // Something is held, or nothing may be written: a save must go through a unit.
  static bool HasPending();
  // Something is held that is in no journal on the disk: a stop now would lose it.
  static bool HoldsWhatNoJournalHas();
  static std::filesystem::path JournalPath();

  // Writes what is held, in one unit; at most every few seconds unless `now`. False when something stays held.
  static bool Retry(bool now);
  // Nothing is written for the rest of the run; the player is told.
  static void Freeze(std::string_view why);
  static bool IsFrozen();
  // True once in a run, when progress could not be kept and the player has not been told of it yet. A unit that
  // puts its change back is not among those: its caller tells of it in its own words.
  static bool TakeNotice();

  // Whether a text would be read whole by its record: a journal that holds a text that its record refuses is set
  // aside whole. Keyed by the record's storage name; every record of the game has one, and a name without one is
  // taken as it stands.
  using RecordCheck = std::function<bool(const std::string& text)>;
  static void AddRecordCheck(std::string name, RecordCheck check);
  static bool HasRecordCheck(std::string_view name);

 private:
  struct Staged {
    std::optional<std::string> bytes;
    std::function<void()> restore;
  };

  void Fail();

  OnFailure _onFailure;
  UnitOfWork* _outer = nullptr;
  bool _done = false;
  std::map<std::filesystem::path, Staged> _staged;
  PreferenceStore::Snapshot _preferences;
};

}  // namespace mornetta
