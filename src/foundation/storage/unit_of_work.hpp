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
class UnitOfWork {
 public:
  enum class OnFailure {
    // The records and the preferences go back to where they stood when the unit began.
    RollBack,
    // They keep the change, for a later save to write.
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

  // At the start, before any record loads. What cannot be written out yet is read from the journal instead.
  static void ApplyJournal();
  // The text that a journal still holds for the file: none when it holds nothing, an empty optional for a deletion.
  static std::optional<std::optional<std::string>> Pending(const std::filesystem::path& file);
  static bool HasPending();
  static std::filesystem::path JournalPath();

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
