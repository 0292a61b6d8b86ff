#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What an earlier version of the game left behind.
namespace mornetta::UserProgressUtils {

inline constexpr std::string_view UserPrefsKey = "user";
inline constexpr std::string_view CurrentLevelIndex = "current_level_index";

// The main level index of the old player record, which is deleted once it has given one.
std::optional<int> TryGetOldProgressCurrentLevelIndex();
// The text of a gzip file; none when there is no such file.
std::optional<std::string> TryLoad(const std::filesystem::path& fileName);

}  // namespace mornetta::UserProgressUtils
