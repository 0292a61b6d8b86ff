/*
 * Stores named texts as gzip files in the data folder and moves an older cached configuration into
 * that form. The storage service and the migration share FileOf and WriteCompressed, so what the
 * migration writes can be read by TryLoad under the same name.
 */
#include "services/remote_config/config_cache.hpp"

#include <exception>
#include <filesystem>

#include "engine/ports/files.hpp"
#include "engine/storage/atomic_write.hpp"
#include "engine/storage/codecs.hpp"
#include "foundation/storage/local_data.hpp"

namespace mornetta {
namespace {

std::filesystem::path FileOf(std::string_view name) {
  // The name "remote_config_data" gives the file "remote_config_data.config".
  return Files().DataFolder() / std::string(name).append(LocalFileStorageService::FileFormat);
}

void WriteCompressed(std::string_view name, std::string_view text) { WriteAtomically(FileOf(name), Gzip(text)); }

}  // namespace

bool LocalFileStorageService::IsDataExist(std::string_view name) const { return Files().Exists(FileOf(name)); }

Task<> LocalFileStorageService::Save(std::string name, std::string data) const {
  WriteCompressed(name, data);
  co_return;
}

std::optional<std::string> LocalFileStorageService::TryLoad(std::string_view name) const {
  // A missing file gives an empty result, while one that exists but cannot be read or unpacked
  // throws, so callers have to handle both.
  if (IsDataExist(name)) return Gunzip(Files().Read(FileOf(name)));
  _logger.LogInformation("{0} Can't find file with name {1}", LogTag, FileOf(name).string());
  return std::nullopt;
}

void LocalFileStorageService::DeleteData(std::string_view name) const { Files().Delete(FileOf(name)); }

Task<MigrationStatus> ConfigMigrationService::Migrate() {
  try {
    if (!LocalDataManger::IsDataExist(RemoteConfigsDataKey)) co_return MigrationStatus::NoOldConfig;
    // An existing file wins over the old entry, so a newer cache is not overwritten with older
    // data.
    if (Files().Exists(FileOf(RemoteConfigsDataKey))) co_return MigrationStatus::AlreadyMigrated;
    WriteCompressed(RemoteConfigsDataKey, LocalDataManger::Load(RemoteConfigsDataKey).value());
    // Deleted only after the write has succeeded. If the write throws, the old entry is still
    // there and a later call can try again.
    LocalDataManger::DeleteData(RemoteConfigsDataKey);
    co_return MigrationStatus::Success;
  } catch (const std::exception&) {
    co_return MigrationStatus::Error;
  }
}

}  // namespace mornetta
