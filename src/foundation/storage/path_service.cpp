/*
 * Turns storage names into paths in the data folder and lists the names the game's records use.
 * That list also decides which leftover files are wiped and which file names count as records.
 */
#include "foundation/storage/path_service.hpp"

#include <algorithm>

#include "engine/core/console.hpp"
#include "engine/ports/files.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/storage/unit_of_work.hpp"

namespace mornetta {

std::filesystem::path PersistentDataUtils::GetPath(std::string_view fileName, std::string_view extension) {
  std::string name = std::string(fileName).append(extension);
  std::ranges::replace(name, '\\', '/');
  // Dropping the root keeps the result under the data folder: joining a rooted path such as
  // "/a.sav" would replace the folder instead of extending it.
  return (Files().DataFolder() / std::filesystem::path(name).relative_path()).make_preferred();
}

bool PersistentDataUtils::IsRecordFileName(std::string_view name) {
  return std::ranges::any_of(PathService().RecordNames(), [&](const std::string& record) {
    return name == record + std::string(SaveFileExtension);
  });
}

void PersistentDataUtils::DeleteSetAsideFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& name : PathService().RecordNames()) {
    files.push_back(GetBadPath(name));
    files.push_back(GetTempPath(name));
  }
  for (auto file : {Prefs().FilePath(), UnitOfWork::JournalPath()}) {
    // The bad name replaces the extension and the temporary name is added after it: "a.x" gives
    // "a.bad" and "a.x.tmp". The bad one comes first because += changes the copy.
    files.push_back(std::filesystem::path(file).replace_extension(BadFileExtension));
    files.push_back(file += TempFileExtension);
  }
  for (const auto& file : files) RunGuarded([&] { Files().Delete(file); });
}

// A new record needs its name here, or its file can't be held in the journal when a write fails.
std::vector<std::string> BasePathService::RecordNames() const {
  return {GetShopDataPath(),
          GetUserDataPath(),
          GetDeviceDataPath(),
          GetCurrencyDataPath(),
          GetRewardDataPath(),
          GetPeriodicEventDataPath(),
          GetDailyChallengesDataPath(),
          GetLevelProgressDataPath(),
          GetLevelProgressStashDataPath()};
}

}  // namespace mornetta
