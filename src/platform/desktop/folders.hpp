#pragma once

#include <filesystem>

namespace mornetta {

// The assets that the build puts beside the programs' folder.
std::filesystem::path ShippedAssetsFolder();

// Where this user's progress is kept unless the command line says otherwise.
std::filesystem::path DefaultDataFolder();

// A new, empty folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace mornetta
