#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/levels/level_info.hpp"

namespace mornetta {

class Json;

// Reads one element of a level database:
//
//   {"id": "first", "syllables": [["ti-ger-on", ...], ...], "words": [{"syllables": "ti-ger", "clue": "..."}, ...]}
//
// A member of the wrong type is a `FormatException`.
namespace LevelInfoFactory {

// None, with the reason in the log, for a level that lacks a member or cannot be played.
std::optional<LevelInfo> TryCreate(const Json& token);

// The level of one element's text, read straight from it, for a database's worth of levels: a tenth of the time of
// parsing it first. None where the text is anything but a playable level written plainly, with no other members, no
// member twice, and no escape of a character by its code; that text, `TryCreate(Json::Parse(text))` reads, and says
// what is wrong.
std::optional<LevelInfo> TryReadPlain(std::string_view text);

// These give none when the member is missing.
std::optional<std::string> TryGetLevelId(const Json& token);
std::optional<std::vector<LevelInfo::Layer>> TryGetSyllables(const Json& token);
std::optional<std::vector<Word>> TryGetWords(const Json& token);

}  // namespace LevelInfoFactory

}  // namespace mornetta
