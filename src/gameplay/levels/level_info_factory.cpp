#include "gameplay/levels/level_info_factory.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/json/json.hpp"
#include "foundation/util/exceptions.hpp"

namespace mornetta::LevelInfoFactory {

namespace {

// Spoils one level, where any other failure spoils the whole document.
struct RaggedRows : Exception {
  RaggedRows() : Exception("its rows do not make a square") {}
};

std::nullopt_t Reject(std::string_view message) {
  Console::LogError(fmt::format("[LevelInfoFactory] {}", message));
  return std::nullopt;
}

std::nullopt_t RejectUnplayable(std::string_view id, std::string_view flaw) {
  return Reject(fmt::format("Level '{}' cannot be played: {}.", id, flaw));
}

std::string TextOrEmpty(const Json& object, std::string_view name) {
  const auto value = object.Find(name);
  return value && !value->IsNull() ? value->AsText() : std::string();
}

LevelInfo::Layer ReadLayer(const std::vector<Json>& rows) {
  // Exactly, as the database keeps every level: a square layer has as many tiles in a row as it has rows. A layer too
  // large for any board is refused further on, and gets no more room than the largest.
  const std::size_t side = std::min<std::size_t>(rows.size(), LevelLimits::kMaxSize);
  LevelInfo::Layer layer;
  layer.reserve(side * side);
  for (const auto& row : rows) {
    auto tiles = SplitSyllables(row.AsText());
    if (tiles.size() != rows.size()) throw RaggedRows();
    layer.insert(layer.end(), std::move_iterator(tiles.begin()), std::move_iterator(tiles.end()));
  }
  return layer;
}

}  // namespace

std::optional<LevelInfo> TryCreate(const Json& token) {
  const auto id = TryGetLevelId(token);
  if (!id) return Reject("Can't get Level ID from JToken");
  try {
    auto syllables = TryGetSyllables(token);
    if (!syllables) return Reject("Can't get syllables from JToken");
    auto words = TryGetWords(token);
    if (!words) return Reject("Can't get words from JToken");

    LevelInfo level(*id, std::move(*syllables), std::move(*words));
    if (const auto flaw = level.FindFlaw()) return RejectUnplayable(*id, *flaw);
    return level;
  } catch (const InvalidSyllableInputException&) {
    return RejectUnplayable(*id, "it has an empty syllable");
  } catch (const RaggedRows& flaw) {
    return RejectUnplayable(*id, flaw.what());
  }
}

std::optional<std::string> TryGetLevelId(const Json& token) {
  auto id = TextOrEmpty(token, "id");
  return id.empty() ? std::nullopt : std::optional(std::move(id));
}

std::optional<std::vector<LevelInfo::Layer>> TryGetSyllables(const Json& token) {
  const auto member = token.Find("syllables");
  if (!member) return std::nullopt;
  const auto items = member->Items();
  std::vector<LevelInfo::Layer> layers;
  layers.reserve(items.size());
  for (const auto& layer : items) layers.push_back(ReadLayer(layer.Items()));
  return layers;
}

std::optional<std::vector<Word>> TryGetWords(const Json& token) {
  const auto member = token.Find("words");
  if (!member) return std::nullopt;
  const auto items = member->Items();
  std::vector<Word> words;
  words.reserve(items.size());
  for (const auto& word : items) {
    const auto hintOrder = word.Find("hint_order");
    words.push_back(Word::FromString(TextOrEmpty(word, "syllables"), TextOrEmpty(word, "clue"),
                                     hintOrder && !hintOrder->IsNull() ? hintOrder->AsInt() : 0));
  }
  return words;
}

}  // namespace mornetta::LevelInfoFactory
