/*
 * Packs levels into large blocks of bytes and finds them again by id through a sorted index of
 * places. `Add` writes a level at the end of the last block and notes its place; `Publish` merges
 * the noted places into the index, and `Discard` cuts their bytes off again. `Find` reads the
 * fields in exactly the order in which `Add` wrote them, so a change to one needs the same change
 * to the other.
 */
#include "gameplay/levels/packed_levels.hpp"

#include <algorithm>
#include <utility>

namespace mornetta {
namespace {

// A block holds a few thousand levels; a level larger than that gets a block of its own.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

// Seven bits a byte, lowest first, with the high bit set on all but the last: 300 becomes 0xAC
// 0x02. Zero still takes one byte.
void PutNumber(std::string& bytes, std::uint64_t number) {
  for (; number >= 0x80; number >>= 7) bytes.push_back(static_cast<char>((number & 0x7F) | 0x80));
  bytes.push_back(static_cast<char>(number));
}

void PutText(std::string& bytes, std::string_view text) {
  PutNumber(bytes, text.size());
  bytes.append(text);
}

// Reads what `PutNumber` and `PutText` wrote, from the front.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}

  std::uint64_t Number() {
    std::uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
      const auto byte = static_cast<unsigned char>(_bytes[_at++]);
      number |= std::uint64_t{byte & 0x7FU} << shift;
      if (byte < 0x80) return number;
    }
  }
  // The view points into the bytes being read and copies nothing, so it lasts only as long as they
  // stay in place.
  std::string_view Text() {
    const auto size = Number();
    const auto text = _bytes.substr(_at, size);
    _at += size;
    return text;
  }

 private:
  std::string_view _bytes;
  std::size_t _at = 0;
};

// A hint order may be any int in a level that is refused, but a packed one is playable: 0 to 3.
std::uint64_t Signed(int number) {
  // Moves the sign into the lowest bit, so that small numbers of either sign stay short: 0, -1, 1
  // and 3 become 0, 1, 2 and 6.
  return (static_cast<std::uint64_t>(number) << 1) ^ static_cast<std::uint64_t>(number < 0 ? -1 : 0);
}
int Unsigned(std::uint64_t number) { return static_cast<int>((number >> 1) ^ (0 - (number & 1))); }

}  // namespace

void PackedLevels::Clear() { *this = {}; }

std::uint32_t PackedLevels::Number(const Syllable& syllable) {
  // The number is the syllable's position in `_syllables`, which is why the table's size is taken
  // before the push. `Discard` leaves the table alone, so numbers already given stay valid.
  const auto [entry, isNew] = _numbers.try_emplace(&syllable.ToString(), static_cast<std::uint32_t>(_syllables.size()));
  if (isNew) _syllables.push_back(syllable);
  return entry->second;
}

void PackedLevels::Add(const LevelInfo& level) {
  // The first level of a batch records where the storage ended, which is what `Discard` goes back
  // to.
  if (_added.empty()) {
    _blocksBeforeAdding = _blocks.size();
    _lastBlockSizeBeforeAdding = _blocks.empty() ? 0 : _blocks.back().size();
  }
  std::string bytes;
  PutText(bytes, level.Id());
  PutNumber(bytes, level.Syllables().size());
  for (const auto& layer : level.Syllables()) {
    PutNumber(bytes, layer.size());
    for (const auto& tile : layer) PutNumber(bytes, Number(tile));
  }
  PutNumber(bytes, level.Words().size());
  for (const auto& word : level.Words()) {
    PutNumber(bytes, word.Syllables().size());
    for (const auto& syllable : word.Syllables()) PutNumber(bytes, Number(syllable));
    PutNumber(bytes, Signed(word.HintOrder()));
    PutText(bytes, word.Clue());
  }

  // The level is packed in full first, so its size is known here. A block is never filled past its
  // reserved capacity, so the append below does not reallocate it.
  if (_blocks.empty() || _blocks.back().size() + bytes.size() > _blocks.back().capacity()) {
    _blocks.emplace_back().reserve(std::max(kBlockSize, bytes.size()));
  }
  auto& block = _blocks.back();
  _added.push_back({static_cast<std::uint32_t>(_blocks.size() - 1), static_cast<std::uint32_t>(block.size())});
  block.append(bytes);
}

std::vector<std::string> PackedLevels::Publish() {
  const auto byId = [this](Place a, Place b) { return IdAt(a) < IdAt(b); };
  std::vector<Place> replacing;
  // Of two added with one id, the later is kept, as it replaces the one before; sorting keeps them in order. Each id is
  // read once rather than at each comparison.
  {
    std::vector<std::pair<std::string_view, Place>> named;
    named.reserve(_added.size());
    for (const Place place : _added) named.emplace_back(IdAt(place), place);
    std::ranges::stable_sort(named, {}, [](const auto& entry) { return entry.first; });
    std::ranges::transform(named, _added.begin(), [](const auto& entry) { return entry.second; });
  }
  // Equal ids are now neighbours, the later one last, so it takes the slot of the one before.
  std::vector<Place> added;
  added.reserve(_added.size());
  for (const Place place : _added) {
    if (!added.empty() && IdAt(added.back()) == IdAt(place)) {
      replacing.push_back(place);
      added.back() = place;
    } else {
      added.push_back(place);
    }
  }
  std::vector<Place> merged;
  merged.reserve(_index.size() + added.size());
  auto kept = _index.begin();
  // Merges two sorted lists. With a and c in the index and b and a new c added, the result is a, b
  // and the new c, and c is reported. The old c loses its place, but its bytes stay in the block.
  for (const Place place : added) {
    while (kept != _index.end() && byId(*kept, place)) merged.push_back(*kept++);
    if (kept != _index.end() && IdAt(*kept) == IdAt(place)) {
      replacing.push_back(place);
      ++kept;
    }
    merged.push_back(place);
  }
  merged.insert(merged.end(), kept, _index.end());
  _index = std::move(merged);
  _added.clear();

  // In the order in which they were added, which is that of their places.
  std::ranges::sort(replacing, {}, [](Place place) { return std::pair(place.block, place.offset); });
  std::vector<std::string> ids;
  ids.reserve(replacing.size());
  for (const Place place : replacing) ids.emplace_back(IdAt(place));
  return ids;
}

void PackedLevels::Discard() {
  // After `Publish` the recorded sizes are those from before the published batch, so going on with
  // nothing added would cut off published levels.
  if (_added.empty()) return;
  _blocks.resize(_blocksBeforeAdding);
  if (!_blocks.empty()) _blocks.back().resize(_lastBlockSizeBeforeAdding);
  _added.clear();
}

// The view runs to the end of the block, not of the level; the counts inside the level tell a
// reader where to stop.
std::string_view PackedLevels::Bytes(Place place) const {
  return std::string_view(_blocks[place.block]).substr(place.offset);
}

std::string_view PackedLevels::IdAt(Place place) const { return Reader(Bytes(place)).Text(); }

std::optional<PackedLevels::Place> PackedLevels::Locate(std::string_view id) const {
  const auto found = std::ranges::lower_bound(_index, id, {}, [this](Place place) { return IdAt(place); });
  // The search gives the first id that is not less than the one sought, so a missing id lands on
  // its neighbour and must be compared.
  if (found == _index.end() || IdAt(*found) != id) return std::nullopt;
  return *found;
}

std::optional<LevelInfo> PackedLevels::Find(std::string_view id) const {
  const auto place = Locate(id);
  if (!place) return std::nullopt;
  Reader reader(Bytes(*place));
  std::string levelId(reader.Text());
  std::vector<LevelInfo::Layer> layers(reader.Number());
  for (auto& layer : layers) {
    layer.resize(reader.Number());
    for (auto& tile : layer) tile = _syllables[reader.Number()];
  }
  std::vector<Word> words;
  const auto wordCount = reader.Number();
  words.reserve(wordCount);
  for (std::uint64_t left = wordCount; left > 0; --left) {
    std::vector<Syllable> syllables(reader.Number());
    for (auto& syllable : syllables) syllable = _syllables[reader.Number()];
    // Read in a statement of its own, since the order in which call arguments are evaluated is not
    // fixed and the hint order comes before the clue in the bytes.
    const int hintOrder = Unsigned(reader.Number());
    words.emplace_back(std::move(syllables), std::string(reader.Text()), hintOrder);
  }
  return LevelInfo(std::move(levelId), std::move(layers), std::move(words));
}

}  // namespace mornetta
