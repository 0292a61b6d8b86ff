#include "platform/desktop/folders.hpp"

#include <cstdlib>
#include <string>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/errors.hpp"

namespace mornetta {
namespace {

namespace fs = std::filesystem;

// The name comes from SDL, with a trailing separator.
fs::path TakeFolder(char* name, std::string_view what) {
  if (!name) throw IoException(fmt::format("Cannot find {}: {}", what, SDL_GetError()));
  const fs::path folder(name);
  SDL_free(name);
  return folder.parent_path();
}

}  // namespace

fs::path ShippedAssetsFolder() {
  return TakeFolder(SDL_GetBasePath(), "the program's folder").parent_path() / "assets";
}

// As the XDG rules say, an XDG_DATA_HOME that is empty or relative is ignored: the data would follow the folder that
// the game was started from.
fs::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "Mornetta";
  const char* home = std::getenv("HOME");
  if (!home || !fs::path(home).is_absolute()) {
    throw IoException("Cannot find a data folder (see --data-dir): HOME is not set to a full path.");
  }
  return fs::path(home) / ".local/share/Mornetta";
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "mornetta-XXXXXX";
  if (!mkdtemp(name.data())) throw IoException(fmt::format("Cannot create '{}'.", name));
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace mornetta
