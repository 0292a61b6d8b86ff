#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "level_generator/word_dictionary.hpp"

namespace mornetta {

// The words of one language's folder, easiest first, each with its clue.
WordDictionary ReadWordLists(const std::filesystem::path& languageFolder);

// The level databases, sequences and event lists that the content folder's recipe makes, by asset key.
std::map<std::string, std::string> BuildShippedContent(const std::filesystem::path& contentFolder);

}  // namespace mornetta
