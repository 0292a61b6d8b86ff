#include "foundation/storage/path_service.hpp"

#include <algorithm>

#include "engine/core/console.hpp"
#include "engine/ports/files.hpp"

namespace mornetta {

std::filesystem::path PersistentDataUtils::GetPath(std::string_view fileName, std::string_view extension) {
  std::string name = std::string(fileName).append(extension);
  std::ranges::replace(name, '\\', '/');
  return (Files().DataFolder() / std::filesystem::path(name).relative_path()).make_preferred();
}

void PersistentDataUtils::DeleteBadFiles() {
  for (const auto& file : Files().List(Files().DataFolder())) {
    if (file.extension() == BadFileExtension) RunGuarded([&] { Files().Delete(file); });
  }
}

}  // namespace mornetta
