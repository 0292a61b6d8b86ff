#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/codecs.hpp"

namespace mornetta {

// Where the files of a storage name are, in the data folder.
namespace PersistentDataUtils {

inline constexpr std::string_view SaveFileExtension = ".sav";
inline constexpr std::string_view BackupFileExtension = ".bak";
inline constexpr std::string_view TempFileExtension = ".tmp";
inline constexpr std::string_view BadFileExtension = ".bad";

// The most that a record's file may hold, in either form: no record comes near it, and a reader takes no more text
// than this from a packed one either. A larger file is refused unread.
inline constexpr std::size_t kMaxRecordSize = kMaxInflatedSize;

std::filesystem::path GetPath(std::string_view fileName, std::string_view extension);
inline std::filesystem::path GetSaveFilePath(std::string_view fileName) { return GetPath(fileName, SaveFileExtension); }
inline std::filesystem::path GetBackupPath(std::string_view fileName) { return GetPath(fileName, BackupFileExtension); }
inline std::filesystem::path GetTempPath(std::string_view fileName) { return GetPath(fileName, TempFileExtension); }
inline std::filesystem::path GetBadPath(std::string_view fileName) { return GetPath(fileName, BadFileExtension); }

// For the wipe of the player's data: what the game kept as unreadable, or left half written, is the player's data too.
// Only the files that the game writes, by their names, directly in the data folder: whatever else is there is not the
// game's to delete. The records' own files, the preferences' and the journal go with their stores, held or not.
void DeleteSetAsideFiles();

// Whether the name is, exactly, that of a ".sav" that the game writes directly in the data folder.
bool IsRecordFileName(std::string_view name);

}  // namespace PersistentDataUtils

// The storage names of the saved records.
class BasePathService {
 public:
  virtual ~BasePathService() = default;

  virtual std::string GetShopDataPath() const = 0;
  virtual std::string GetUserDataPath() const = 0;
  virtual std::string GetDeviceDataPath() const = 0;
  virtual std::string GetCurrencyDataPath() const = 0;
  virtual std::string GetRewardDataPath() const = 0;
  virtual std::string GetPeriodicEventDataPath() const = 0;
  virtual std::string GetDailyChallengesDataPath() const = 0;
  virtual std::string GetLevelProgressDataPath() const = 0;
  virtual std::string GetLevelProgressStashDataPath() const = 0;

  // Every storage name above.
  std::vector<std::string> RecordNames() const;
};

class PathService final : public BasePathService {
 public:
  std::string GetShopDataPath() const override { return "shop_data"; }
  std::string GetUserDataPath() const override { return "user_data"; }
  std::string GetDeviceDataPath() const override { return "device_data"; }
  std::string GetCurrencyDataPath() const override { return "currency_data"; }
  std::string GetRewardDataPath() const override { return "rewards"; }
  std::string GetPeriodicEventDataPath() const override { return "periodic_event_data"; }
  std::string GetDailyChallengesDataPath() const override { return "daily_challenges_data"; }
  std::string GetLevelProgressDataPath() const override { return "level_progress"; }
  std::string GetLevelProgressStashDataPath() const override { return "level_progress_stash"; }
};

// Names that no saved file has: for a record that is made only to check a text, and must read nothing.
class UnsavedPathService final : public BasePathService {
 public:
  std::string GetShopDataPath() const override { return kNone; }
  std::string GetUserDataPath() const override { return kNone; }
  std::string GetDeviceDataPath() const override { return kNone; }
  std::string GetCurrencyDataPath() const override { return kNone; }
  std::string GetRewardDataPath() const override { return kNone; }
  std::string GetPeriodicEventDataPath() const override { return kNone; }
  std::string GetDailyChallengesDataPath() const override { return kNone; }
  std::string GetLevelProgressDataPath() const override { return kNone; }
  std::string GetLevelProgressStashDataPath() const override { return kNone; }

 private:
  // In a folder that the game never makes.
  static constexpr const char* kNone = "unsaved/none";
};

}  // namespace mornetta
