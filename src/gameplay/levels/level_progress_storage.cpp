/*
 * Keeps the records of unfinished levels in a map by key, saved to one file, and a single stashed
 * record in a second file. At start the map is loaded first and the stash is then merged into it
 * through Push, which saves the map before it clears the stash. Pull hands out either the map's
 * own record or a fresh one, which enters the map only by a later Push. _stashedKey names the
 * stashed record, and changes wherever that file is written or cleared.
 */
#include "gameplay/levels/level_progress_storage.hpp"

#include <utility>

#include "engine/application.hpp"
#include "engine/locale/date_time.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "gameplay/levels/level_database.hpp"

namespace mornetta {

namespace {

bool UseCompression() { return !Application().IsDebugBuild(); }

}  // namespace

std::string DailyChallengeStorageKey(const DateTime& date) { return "daily challenge " + date.ToString("MM/dd/yyyy"); }

LevelProgressStorage::LevelProgressStorage(const LevelProgressFactory& levelProgressFactory,
                                           const LevelDatabase& levelDatabase, const BasePathService& pathService)
    : _levelProgressFactory(levelProgressFactory),
      _levelDatabase(levelDatabase),
      _storagePersistenceHandler(pathService.GetLevelProgressDataPath(), UseCompression()),
      _stashPersistenceHandler(pathService.GetLevelProgressStashDataPath(), UseCompression()) {
  // The map has to be loaded before the stash is pushed: Push adds to the map and saves it whole,
  // and a later load would replace what it added.
  if (auto saved = _storagePersistenceHandler.TryLoad<decltype(_progressByKey)>()) _progressByKey = std::move(*saved);
  auto stashed = _stashPersistenceHandler.TryLoad<LevelProgress>();
  if (stashed && IsWorthKeeping(*stashed)) {
    // Taken before the record is moved from, and before Push, whose ClearStash resets it. If the
    // save in Push fails, the key remains, and Keeps and Dump still know of the stash.
    _stashedKey = stashed->StorageKey();
    Push(std::make_shared<LevelProgress>(std::move(*stashed)));
  } else if (!_stashPersistenceHandler.HasUnreadCopy()) {
    // A stash that the disk would not give is read again at the next start.
    ClearStash();
  }
}

bool LevelProgressStorage::AcceptsSaved(const std::string& text) {
  return TextPersistenceHandler::Accepts<decltype(_progressByKey)>(text);
}

bool LevelProgressStorage::AcceptsStash(const std::string& text) {
  return TextPersistenceHandler::Accepts<LevelProgress>(text);
}

bool LevelProgressStorage::IsWorthKeeping(const LevelProgress& progress) {
  return progress.IsValid() && !(progress.Words() && progress.Words()->empty());
}

// The stash may hold moves that the saved map does not, so it goes only once the map that takes them in is on the disk.
// Otherwise it stays, to be taken in at the next start or dropped with its record.
void LevelProgressStorage::Push(const std::shared_ptr<LevelProgress>& progress) {
  if (!progress || !IsWorthKeeping(*progress)) return;
  _progressByKey[progress->StorageKey()] = progress;
  const int failedSaves = FilePersistenceHandler::FailedSaveCount();
  Save();
  if (FilePersistenceHandler::FailedSaveCount() == failedSaves) ClearStash();
}

std::shared_ptr<LevelProgress> LevelProgressStorage::Pull(const std::string& key, const std::string& levelId) const {
  // HasProgress is tested for presence, so a share of 0 counts too. The level is compared because
  // the key need not be the level's id, and its record may be of another level; then a fresh one
  // is made.
  if (HasProgress(key) && _progressByKey.at(key)->LevelId() == levelId) return _progressByKey.at(key);
  return _levelProgressFactory.Create(key, levelId);
}

std::shared_ptr<LevelProgress> LevelProgressStorage::PullNew(const std::string& levelId) const {
  return _levelProgressFactory.Create(levelId, levelId);
}

std::optional<float> LevelProgressStorage::HasProgress(const std::string& key) const {
  const auto progress = _progressByKey.contains(key) ? _progressByKey.at(key) : nullptr;
  const auto level = progress ? _levelDatabase.TryGetLevelInfo(progress->LevelId()) : std::nullopt;
  if (!level || !level->CanContinueFrom(*progress)) return std::nullopt;
  // Words holds those still to be found: with 4 left of 10, the share is 0.6.
  return 1 - static_cast<float>(progress->Words()->size()) / static_cast<float>(level->WordsCount());
}

void LevelProgressStorage::Dump(const std::vector<std::string>& keys) {
  bool removed = false;
  for (const auto& key : keys) {
    if (key == _stashedKey) ClearStash();
    if (_progressByKey.erase(key)) removed = true;
  }
  // One save serves the whole list, and none is made when no key was in the map.
  if (removed) Save();
}

void LevelProgressStorage::DumpAll() {
  ClearStash();
  _storagePersistenceHandler.Clear();
  _progressByKey.clear();
}

void LevelProgressStorage::Stash(const LevelProgress& progress) {
  _stashPersistenceHandler.Save(progress);
  _stashedKey = progress.StorageKey();
}

void LevelProgressStorage::Save() { _storagePersistenceHandler.Save(_progressByKey); }

void LevelProgressStorage::ClearStash() {
  _stashPersistenceHandler.Clear();
  _stashedKey.reset();
}

}  // namespace mornetta
