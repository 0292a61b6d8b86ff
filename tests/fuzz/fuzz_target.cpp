/*
 * Provides what all fuzz targets share: files in memory in front of the shipped assets, the choice
 * of a target by name, and the reset that Run makes before it passes an input to the target's
 * Read.
 */
#include "fuzz/fuzz_target.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "platform/desktop/folders.hpp"

namespace mornetta {

MemoryFiles::MemoryFiles() : _disk(ShippedAssetsFolder()) {}

std::string MemoryFiles::Read(const Path& path, std::uintmax_t most) const {
  // Memory wins over the disk. Exists looks at memory alone, so an asset that it denies can still
  // be read here.
  if (!Exists(path)) return _disk.Read(path, most);
  if (_files.at(path).size() > most) throw IoException("Cannot read '" + path.string() + "': it is too large");
  return _files.at(path);
}

void MemoryFiles::Move(const Path& from, const Path& to) {
  Write(to, Read(from));
  Delete(from);
}

std::unique_ptr<FuzzTarget> FuzzTarget::Create(std::string_view name) {
  if (name == "saved_records") return CreateSavedRecordsTarget();
  if (name == "level_database") return CreateLevelDatabaseTarget();
  if (name == "remote_document") return CreateRemoteDocumentTarget();
  if (name == "old_cache") return CreateOldCacheTarget();
  throw ArgumentException(fmt::format("The target is one of {}.", fmt::join(kNames, ", ")), "name");
}

std::filesystem::path FuzzTarget::SeedFolder(std::string_view name) {
  return std::filesystem::path(MORNETTA_FUZZ_SEEDS) / name;
}

std::filesystem::path FuzzTarget::AssetFolder() { return ShippedAssetsFolder(); }

void FuzzTarget::Run(std::string_view input) {
  _files.Clear();
  _random = Random(1);
  _application.Profile = BuildProfile::Release;
  // Drops errors left by the previous input, so that Read finds only its own.
  TakeErrors();
  Read(input);
}

// Not one of the game's exceptions, which a reader might catch.
void FuzzTarget::Require(bool holds, std::string_view promise) {
  if (!holds) throw std::logic_error(fmt::format("It does not hold that {}.", promise));
}

}  // namespace mornetta
