/*
 * Writes the bytes beside the target under ".tmp", moves that onto the target, then flushes the
 * folder.
 */
#include "engine/storage/atomic_write.hpp"

#include "engine/ports/files.hpp"

namespace mornetta {

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
  auto temporary = path;
  temporary += ".tmp";
  Files().Write(temporary, bytes);
  Files().Move(temporary, path);
  Files().FlushFolder(path.parent_path());
}

}  // namespace mornetta
