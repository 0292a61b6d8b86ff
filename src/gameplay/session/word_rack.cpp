/*
 * Keeps the words still to be found, those on offer and the hinted ones in lists that share the
 * same Word objects, so a word is looked up by pointer. What can be offered is worked out from the
 * board's free tiles at each call, so the board's locks must be up to date first. Load fills the
 * lists and issues clues, TryCollect takes a found word out again, and Store writes the remaining
 * words with their flags.
 */
#include "gameplay/session/word_rack.hpp"

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/core/collection_extensions.hpp"
#include "foundation/storage/level_progress.hpp"
#include "gameplay/board/board_model.hpp"
#include "gameplay/levels/level_info.hpp"

namespace mornetta {

void WordRack::Load(const LevelInfo& level, const LevelProgress* saved, int clueCount) {
  Clear();
  SetIssuedWordsMaxCount(clueCount);
  if (saved) {
    for (const WordRawData& data : saved->Words().value()) {
      const auto& word = _levelWords.emplace_back(std::make_shared<Word>(data));
      if (data.IsIssued) _issuedWords.push_back(word);
    }
    // A bought clue survives. A record from before clues could be bought has no count.
    const int savedCount = saved->ClueCount() == 0 ? MaxClueCount : saved->ClueCount();
    // With a clueCount of 1 and a saved count of 2 the limit becomes 2, and a saved 0 counts as 3.
    // A record without progress keeps clueCount.
    if (saved->HasProgress()) SetIssuedWordsMaxCount(std::max(clueCount, savedCount));
    ShowHintedWords();
    // Locks are worked out afresh on loading, and may shut in what a shuffle had set free.
    FilterOutNonConstructableIssuedWords();
  } else {
    for (const Word& word : level.Words()) _levelWords.push_back(std::make_shared<Word>(word));
  }
  TryIssueWords(false);
}

void WordRack::Store(LevelProgress& progress) const {
  std::vector<WordRawData> words;
  for (const auto& word : _levelWords) {
    words.push_back(WordRawData::FromSyllables(word->GetSyllableStrings(), word->Clue(),
                                               std::ranges::count(_issuedWords, word) > 0, IsHinted(word),
                                               word->HintOrder()));
  }
  progress.SetWords(std::move(words));
  progress.SetClueCount(_issuedWordsMaxCount);
}

void WordRack::Clear() {
  _levelWords.clear();
  _issuedWords.clear();
  _hintedWords.clear();
}

void WordRack::SetIssuedWordsMaxCount(int count) { _issuedWordsMaxCount = std::clamp(count, 1, MaxClueCount); }

WordList WordRack::GetConstructableWords() const {
  const auto free = _board.GetNonBlockedSyllables();
  WordList words;
  std::ranges::copy_if(_levelWords, std::back_inserter(words), [&](const WordPtr& word) {
    return std::ranges::all_of(word->Syllables(), [&](const Syllable& syllable) {
      // Repeats count: a word with A twice needs two free A tiles.
      return std::ranges::count(word->Syllables(), syllable) <= std::ranges::count(free, syllable);
    });
  });
  return words;
}

WordList WordRack::GetWordsWithUniqueSyllables(const WordList& words) {
  WordList unique;
  std::set<Syllable> seen;
  for (const auto& word : words) {
    const auto& syllables = word->Syllables();
    // A skipped word leaves none of its syllables in the set: of A B, B C and C D the first and
    // the third are kept. A word's own syllables are added after the test, so a repeat within it
    // does not rule it out.
    if (std::ranges::any_of(syllables, [&](const Syllable& syllable) { return seen.contains(syllable); })) continue;
    seen.insert(syllables.begin(), syllables.end());
    unique.push_back(word);
  }
  return unique;
}

bool WordRack::TryIssueWords(bool shuffle) {
  WordList pool = GetConstructableWords();
  // Words that share no syllable are preferred, but only when they can fill the whole limit: with
  // a limit of 3 and two such words, the full pool is used.
  if (auto unique = GetWordsWithUniqueSyllables(pool); std::ssize(unique) >= _issuedWordsMaxCount) {
    pool = std::move(unique);
  }
  if (shuffle) IListExtensions::Shuffle(pool);

  const auto before = _issuedWords.size();
  for (const auto& word : pool) {
    if (std::ssize(_issuedWords) >= _issuedWordsMaxCount) break;
    if (std::ranges::count(_issuedWords, word) == 0) _issuedWords.push_back(word);
  }
  return _issuedWords.size() > before;
}

WordList WordRack::FilterOutNonConstructableIssuedWords() {
  const WordList constructable = GetConstructableWords();
  WordList withdrawn;
  // The list is emptied first and refilled in its old order, so the clues that stay keep their
  // sequence.
  for (const auto& word : std::exchange(_issuedWords, {})) {
    (std::ranges::count(constructable, word) > 0 ? _issuedWords : withdrawn).push_back(word);
  }
  return withdrawn;
}

WordPtr WordRack::TryCollect(const CellList& cells) {
  // A word is spelled by as many tiles as it has syllables, each still on the board.
  const std::set<CellPtr> distinct(cells.begin(), cells.end());
  // A tile given twice makes the set smaller than the list.
  if (distinct.size() != cells.size() || std::ranges::any_of(cells, &Cell::IsUsed)) return nullptr;
  const auto match = std::ranges::find_if(_issuedWords, [&](const WordPtr& word) {
    // Order and length both matter: the tiles B A do not match the word A B.
    return std::ranges::equal(word->Syllables(), cells, {}, {}, &Cell::Syllable);
  });
  if (match == _issuedWords.end()) return nullptr;

  // This copy keeps the word alive through both erases, the first of which invalidates the
  // iterator.
  WordPtr word = *match;
  _issuedWords.erase(match);
  std::erase(_levelWords, word);
  for (const auto& cell : cells) cell->SetUsed();
  ForgetHints(word);
  return word;
}

void WordRack::FollowCells(const CellPairs& replaced) {
  for (auto& hinted : _hintedWords) {
    for (auto& cell : hinted.cells) {
      // Each tile is looked up once by its old cell, so a swap of two hinted tiles is not followed
      // back again.
      const auto found = std::ranges::find(replaced, cell, &CellPairs::value_type::first);
      if (found != replaced.end()) cell = found->second;
    }
  }
}

}  // namespace mornetta
