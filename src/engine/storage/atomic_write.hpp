#pragma once

#include <filesystem>
#include <string_view>

namespace mornetta {

// Whenever this stops, the file holds its old content or the new, whole. A failure is an `IoException`.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace mornetta
