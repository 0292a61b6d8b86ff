#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/task.hpp"
#include "services/module_loggers.hpp"

namespace mornetta {

// Texts by name, each a gzip file in the data folder. A file that cannot be read or written is an exception.
class LocalFileStorageService {
 public:
  static constexpr const char* LogTag = "[LocalFileStorageService]";
  static constexpr const char* FileFormat = ".config";

  explicit LocalFileStorageService(const RemoteSegmentationLogger& logger) : _logger(logger) {}

  bool IsDataExist(std::string_view name) const;
  // Replaces the file atomically.
  Task<> Save(std::string name, std::string data) const;
  std::optional<std::string> TryLoad(std::string_view name) const;
  void DeleteData(std::string_view name) const;

 private:
  const RemoteSegmentationLogger& _logger;
};

enum class MigrationStatus { Success, AlreadyMigrated, NoOldConfig, Error };

// Moves the configuration that older versions cached in the binary string store into today's cache file.
struct ConfigMigrationService {
  static constexpr const char* RemoteConfigsDataKey = "remote_config_data";

  static Task<MigrationStatus> Migrate();
};

}  // namespace mornetta
