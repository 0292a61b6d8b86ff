/*
 * Builds a level from its JSON by one of two ways. `TryReadPlain` reads the text directly, without
 * a parsed tree, and returns nothing as soon as it meets a form it does not handle. The caller
 * then parses the text and passes it to `TryCreate`, which accepts more forms and logs why a level
 * is refused. Both ways end in `LevelInfo::FindFlaw`, so neither lets an unplayable level through,
 * and whatever the plain way accepts must come out as the other would have read it.
 */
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

// Returns the empty value itself, so that a caller can log and give up in one statement.
std::nullopt_t Reject(std::string_view message) {
  Console::LogError(fmt::format("[LevelInfoFactory] {}", message));
  return std::nullopt;
}

std::nullopt_t RejectUnplayable(std::string_view id, std::string_view flaw) {
  return Reject(fmt::format("Level '{}' cannot be played: {}.", id, flaw));
}

// A missing member and a null one both read as empty text.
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
    // Three rows must have three syllables each. A row of four ends the layer here, before its
    // tiles could shift those of the next row.
    if (tiles.size() != rows.size()) throw RaggedRows();
    layer.insert(layer.end(), std::move_iterator(tiles.begin()), std::move_iterator(tiles.end()));
  }
  return layer;
}

// Reads the plain text of a level, giving up wherever the parser and the factory might read it otherwise.
class PlainReader {
 public:
  explicit PlainReader(std::string_view text) : _text(text) {}

  // Takes the three members in any order, each once. A repeated or unknown name gives up, leaving
  // the parser to decide what it means.
  std::optional<LevelInfo> Read() {
    std::optional<std::string> id;
    std::optional<std::vector<LevelInfo::Layer>> layers;
    std::optional<std::vector<Word>> words;
    if (!Take('{')) return std::nullopt;
    do {
      std::string name;
      if (!TakeText(name) || !Take(':')) return std::nullopt;
      if (name == "id" && !id) {
        // An empty id is given up silently here, and `TryCreate` logs it.
        if (!TakeText(id.emplace()) || id->empty()) return std::nullopt;
      } else if (name == "syllables" && !layers) {
        if (!TakeLayers(layers.emplace())) return std::nullopt;
      } else if (name == "words" && !words) {
        if (!TakeWords(words.emplace())) return std::nullopt;
      } else {
        return std::nullopt;
      }
    } while (Take(','));
    // Text after the closing brace or a missing member also leaves the level to the parser.
    if (!Take('}') || !AtEnd() || !id || !layers || !words) return std::nullopt;
    LevelInfo level(std::move(*id), std::move(*layers), std::move(*words));
    // The flaw is not logged, as `TryCreate` will find it again and name the level.
    if (level.FindFlaw()) return std::nullopt;
    return level;
  }

 private:
  void SkipBlanks() {
    while (_at < _text.size() &&
           (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t')) {
      ++_at;
    }
  }
  // Moves past the letter only if it is the one asked for, though blanks before it are skipped
  // either way. A caller can thus try one letter after another.
  bool Take(char letter) {
    SkipBlanks();
    if (_at == _text.size() || _text[_at] != letter) return false;
    ++_at;
    return true;
  }
  bool AtEnd() {
    SkipBlanks();
    return _at == _text.size();
  }

  // A string with no escape by code and no byte that is not UTF-8.
  bool TakeText(std::string& text) {
    if (!Take('"')) return false;
    text.clear();
    while (_at < _text.size()) {
      // Unsigned, because bytes from 0x80 up could otherwise be negative and pass for control
      // characters below.
      const auto letter = static_cast<unsigned char>(_text[_at]);
      if (letter == '"') {
        ++_at;
        return true;
      }
      // JSON allows no bare control character in a string.
      if (letter < 0x20) return false;
      if (letter == '\\') {
        if (++_at == _text.size()) return false;
        switch (_text[_at++]) {
          case '"':
            text += '"';
            break;
          case '\\':
            text += '\\';
            break;
          case '/':
            text += '/';
            break;
          case 'b':
            text += '\b';
            break;
          case 'f':
            text += '\f';
            break;
          case 'n':
            text += '\n';
            break;
          case 'r':
            text += '\r';
            break;
          case 't':
            text += '\t';
            break;
          default:
            return false;
        }
        continue;
      }
      if (letter < 0x80) {
        // The plain letters up to the next that is not, at once.
        std::size_t end = _at + 1;
        while (end < _text.size() && IsPlain(static_cast<unsigned char>(_text[end]))) ++end;
        text.append(_text.substr(_at, end - _at));
        _at = end;
        continue;
      }
      // The first byte tells the length. 0xC0 and 0xC1 could only begin a longer form than needed,
      // and from 0xF5 on the letter would lie beyond the last code point, so these get 0, as does
      // a stray following byte.
      const std::size_t length = letter >= 0xC2 && letter < 0xE0   ? 2
                                 : letter >= 0xE0 && letter < 0xF0 ? 3
                                 : letter >= 0xF0 && letter < 0xF5 ? 4
                                                                   : 0;
      if (length == 0 || !IsWholeLetter(length)) return false;
      text.append(_text.substr(_at, length));
      _at += length;
    }
    // The text ended before its closing quote.
    return false;
  }

  static bool IsPlain(unsigned char letter) {
    return letter >= 0x20 && letter < 0x80 && letter != '"' && letter != '\\';
  }

  // The bytes that follow the first of a letter of that many, as UTF-8 has them, with no surrogate and no longer form
  // than the letter needs.
  bool IsWholeLetter(std::size_t length) const {
    if (_at + length > _text.size()) return false;
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(_text[_at + index]); };
    for (std::size_t index = 1; index < length; ++index) {
      // Each following byte has the form 10xxxxxx.
      if ((byte(index) & 0xC0) != 0x80) return false;
    }
    if (length == 3) {
      // E0 80 80 would spell in three bytes what fits in one.
      if (byte(0) == 0xE0 && byte(1) < 0xA0) return false;
      // ED A0 80 would be U+D800, the first surrogate.
      if (byte(0) == 0xED && byte(1) >= 0xA0) return false;
    }
    if (length == 4) {
      if (byte(0) == 0xF0 && byte(1) < 0x90) return false;
      // F4 90 80 80 would be U+110000, one past the last code point.
      if (byte(0) == 0xF4 && byte(1) >= 0x90) return false;
    }
    return true;
  }

  bool TakeLayers(std::vector<LevelInfo::Layer>& layers) {
    if (!Take('[')) return false;
    // An empty list is well formed; `FindFlaw` refuses the level later for having no layers.
    if (Take(']')) return true;
    std::vector<std::string> rows;
    do {
      if (!Take('[')) return false;
      rows.clear();
      if (!Take(']')) {
        do {
          if (!TakeText(rows.emplace_back())) return false;
        } while (Take(','));
        if (!Take(']')) return false;
      }
      const std::size_t side = std::min<std::size_t>(rows.size(), LevelLimits::kMaxSize);
      LevelInfo::Layer layer;
      layer.reserve(side * side);
      for (const auto& row : rows) {
        auto tiles = SplitSyllables(row);
        // Returns false where `ReadLayer` throws, since `TryReadPlain` does not catch
        // `RaggedRows`.
        if (tiles.size() != rows.size()) return false;
        layer.insert(layer.end(), std::move_iterator(tiles.begin()), std::move_iterator(tiles.end()));
      }
      layers.push_back(std::move(layer));
    } while (Take(','));
    return Take(']');
  }

  bool TakeWords(std::vector<Word>& words) {
    if (!Take('[')) return false;
    if (Take(']')) return true;
    do {
      if (!Take('{')) return false;
      std::optional<std::string> syllables;
      std::optional<std::string> clue;
      std::optional<int> hintOrder;
      do {
        std::string name;
        if (!TakeText(name) || !Take(':')) return false;
        if (name == "syllables" && !syllables) {
          if (!TakeText(syllables.emplace())) return false;
        } else if (name == "clue" && !clue) {
          if (!TakeText(clue.emplace())) return false;
        } else if (name == "hint_order" && !hintOrder) {
          if (!TakeSmallNumber(hintOrder.emplace())) return false;
        } else {
          return false;
        }
      } while (Take(','));
      // The hint order may be absent and is then 0. A word without syllables or clue goes to the
      // parser, where `TryGetWords` reads the missing text as empty.
      if (!Take('}') || !syllables || !clue) return false;
      words.push_back(Word::FromString(*syllables, std::move(*clue), hintOrder.value_or(0)));
    } while (Take(','));
    return Take(']');
  }

  // Of at most four digits, and no zero before them.
  bool TakeSmallNumber(int& number) {
    SkipBlanks();
    const std::size_t start = _at;
    number = 0;
    // Stopping at four digits keeps the number from overflowing. Of 12345 it takes 1234, and the 5
    // that follows makes the check below fail.
    while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9' && _at - start < 4) {
      number = number * 10 + (_text[_at++] - '0');
    }
    const std::size_t digits = _at - start;
    // Refuses 07 but takes a single 0. A minus sign leaves no digits and is refused too.
    if (digits == 0 || (digits > 1 && _text[start] == '0')) return false;
    // A fraction, an exponent or more digits are for the parser.
    return _at == _text.size() ||
           (_text[_at] != '.' && _text[_at] != 'e' && _text[_at] != 'E' && (_text[_at] < '0' || _text[_at] > '9'));
  }

  // Only a view: the text must outlive the reader.
  std::string_view _text;
  std::size_t _at = 0;
};

}  // namespace

// Reads the id first, so that later messages can name the level. An empty syllable or ragged rows
// refuse just this level; any other exception goes on to the caller.
std::optional<LevelInfo> TryCreate(const Json& token) {
  const auto id = TryGetLevelId(token);
  if (!id) return Reject("Can't get Level ID from JToken");
  try {
    auto syllables = TryGetSyllables(token);
    if (!syllables) return Reject("Can't get syllables from JToken");
    auto words = TryGetWords(token);
    if (!words) return Reject("Can't get words from JToken");

    // The id is copied, not moved, because the messages below still need it.
    LevelInfo level(*id, std::move(*syllables), std::move(*words));
    if (const auto flaw = level.FindFlaw()) return RejectUnplayable(*id, *flaw);
    return level;
  } catch (const InvalidSyllableInputException&) {
    return RejectUnplayable(*id, "it has an empty syllable");
  } catch (const RaggedRows& flaw) {
    return RejectUnplayable(*id, flaw.what());
  }
}

// No result means only that the level was not read this way, not that it is bad, so nothing is
// logged.
std::optional<LevelInfo> TryReadPlain(std::string_view text) {
  try {
    return PlainReader(text).Read();
  } catch (const InvalidSyllableInputException&) {
    return std::nullopt;
  }
}

std::optional<std::string> TryGetLevelId(const Json& token) {
  auto id = TextOrEmpty(token, "id");
  return id.empty() ? std::nullopt : std::optional(std::move(id));
}

// Only a missing member gives no result. An empty list gives an empty vector, and a layer that is
// not square throws out of here to `TryCreate`.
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
    // Missing texts are passed on as empty, and a missing or null hint order as 0. The range of
    // the order is checked only later, by `FindFlaw`.
    words.push_back(Word::FromString(TextOrEmpty(word, "syllables"), TextOrEmpty(word, "clue"),
                                     hintOrder && !hintOrder->IsNull() ? hintOrder->AsInt() : 0));
  }
  return words;
}

}  // namespace mornetta::LevelInfoFactory
