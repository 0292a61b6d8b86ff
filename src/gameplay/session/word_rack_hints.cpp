/*
 * Chooses which free tiles to colour for the offered words and records the choice in _hintedWords.
 * The TryHighlight methods pick a word and tiles for it, and each ends in ApplyHintToAllWordCells,
 * which gives the word a colour order, records the tiles, colours them and raises WordHinted. The
 * orders on words, the orders on tiles and the records have to agree, because new tiles are chosen
 * from the records and new colours from the orders. ShowHintedWords goes the other way and builds
 * the records from orders that words and tiles already carry.
 */
#include <algorithm>
#include <iterator>

#include "engine/core/random.hpp"
#include "gameplay/board/board_model.hpp"
#include "gameplay/levels/level_info.hpp"
#include "gameplay/session/word_rack.hpp"

namespace mornetta {
namespace {

// The list must not be empty, as there would be no element to return. Callers test for that, or
// pass words that CheckHintedWordCells found to have a tile left.
template <class T>
T AnyOf(const std::vector<T>& items) {
  return items[SharedRandom().Range(0, static_cast<int>(items.size()))];
}

}  // namespace

bool WordRack::TryHighlightWordCells() {
  const auto word = std::ranges::find_if(_issuedWords, [this](const WordPtr& issued) { return !IsHinted(issued); });
  if (word == _issuedWords.end()) return false;
  // The word is recorded even when this list is empty. The result is then false, but IsHinted
  // holds for the word, so the next call moves on to another one.
  const CellList cells = GetWordAvailableCellsForHint(**word);
  ApplyHintToAllWordCells(*word, cells);
  return !cells.empty();
}

bool WordRack::TryHighlightRandomCell() {
  const WordList words = CheckHintedWordCells();
  if (words.empty()) return false;
  ApplyHintToRandomCell(words);
  return true;
}

bool WordRack::TryHighlightCellOf(const WordPtr& word) {
  const CellList cells = GetWordAvailableCellsForHint(*word);
  if (cells.empty()) return false;
  ApplyHintToSelectedWordRandomCell(word, cells);
  return true;
}

bool WordRack::TryHighlightBatchCells(int cellsCount) {
  const WordList words = CheckHintedWordCells();
  if (words.empty()) return false;
  const WordPtr word = AnyOf(words);
  const CellList cells = GetWordAvailableCellsForHint(*word);
  ApplyHintToAllWordCells(word, cells);
  // The whole word is coloured first, even beyond cellsCount; only the rest is made up of random
  // tiles. With cellsCount 5 and a word of 3 tiles, up to 2 more follow, fewer if no word has a
  // tile left.
  for (auto hinted = std::ssize(cells); hinted < cellsCount && TryHighlightRandomCell();) ++hinted;
  return true;
}

bool WordRack::HasAvailableWordsForHint() const {
  return !std::ranges::all_of(_issuedWords, [this](const WordPtr& word) { return IsHinted(word); });
}

CellList WordRack::GetHintedWordCells(const Word& word) const {
  // A tile that two clues share carries only one of their colours.
  CellList cells = FreeHintedCellsOf(word);
  for (const auto& cell : _board.GetNonBlockedCells()) {
    // Skipping tiles already listed keeps one tile from standing for two equal syllables of the
    // word.
    if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
  }
  return TakeCells(cells, word.Syllables());
}

bool WordRack::IsHinted(const WordPtr& word) const {
  return std::ranges::count(_hintedWords, word, &HintedWord::word) > 0;
}

const WordRack::HintedWord* WordRack::FindHintedWord(const Word& word) const {
  // Compares addresses, since callers have only a reference. The result points into _hintedWords,
  // so don't keep it while records are added or erased.
  const auto found =
      std::ranges::find_if(_hintedWords, [&](const HintedWord& hinted) { return hinted.word.get() == &word; });
  return found == _hintedWords.end() ? nullptr : &*found;
}

// Another word may have used a hinted tile since, or a shuffle may have buried it.
CellList WordRack::FreeHintedCellsOf(const Word& word) const {
  CellList cells;
  if (const auto* hinted = FindHintedWord(word)) {
    std::ranges::copy_if(hinted->cells, std::back_inserter(cells), &Cell::IsFree);
  }
  return cells;
}

// One tile for each syllable that has no hint yet.
CellList WordRack::GetWordAvailableCellsForHint(const Word& word) const {
  CellList hinted = FreeHintedCellsOf(word);
  CellList available = _board.GetNonBlockedCells();
  // A tile coloured for any word is out, so a new hint does not repaint another word's tile.
  std::erase_if(available,
                [&](const CellPtr& cell) { return cell->IsHighlighted() || std::ranges::count(hinted, cell) > 0; });
  std::vector<Syllable> wanted;
  for (const auto& syllable : word.Syllables()) {
    // For syllables A, B, C with a free hinted tile for B, wanted becomes A, C.
    if (!TakeCell(hinted, syllable)) wanted.push_back(syllable);
  }
  return TakeCells(available, wanted);
}

// The offered words with a tile left to colour: those without a hint, while there are any.
WordList WordRack::CheckHintedWordCells() const {
  WordList hinted;
  WordList notHinted;
  for (const auto& word : _issuedWords) {
    if (!GetWordAvailableCellsForHint(*word).empty()) (word->HintOrder() > 0 ? hinted : notHinted).push_back(word);
  }
  return notHinted.empty() ? hinted : notHinted;
}

// The first colour that neither a free tile nor an offered clue shows; 0 when there is none.
int WordRack::GetNextHintColorOrder() const {
  const CellList free = _board.GetNonBlockedCells();
  for (int order = 1; order <= LevelLimits::kMaxHintOrder; ++order) {
    // Both places count: with orders 1 and 2 on free tiles and 3 held by an offered word, the
    // result is 4, if the limit allows it.
    const bool onTile = std::ranges::count(free, order, &Cell::HighlightOrder) > 0;
    if (!onTile && std::ranges::count(_issuedWords, order, &Word::HintOrder) == 0) return order;
  }
  return 0;
}

// There are as many colours as clues, so one of them is held by withdrawn clues alone. They give it up.
int WordRack::ReclaimHintColorOrder() {
  // The last order is taken without a test. If the asking word is among the offered ones and has
  // no order yet, then with 4 colours and 4 words at most 3 orders are held, so the scan still
  // ends on one that no offered word has.
  int order = 1;
  while (order < LevelLimits::kMaxHintOrder && std::ranges::count(_issuedWords, order, &Word::HintOrder) > 0) ++order;
  // Goes through the whole list, because GetNextHintColorOrder ignores withdrawn words and several
  // of them can hold the same order.
  for (const auto& word : _levelWords) {
    if (word->HintOrder() != order) continue;
    ForgetHints(word);
    word->SetHintOrder(0);
  }
  return order;
}

void WordRack::ApplyHintToRandomCell(const WordList& words) {
  const WordPtr word = AnyOf(words);
  ApplyHintToSelectedWordRandomCell(word, GetWordAvailableCellsForHint(*word));
}

void WordRack::ApplyHintToSelectedWordRandomCell(const WordPtr& word, const CellList& cells) {
  ApplyHintToAllWordCells(word, {AnyOf(cells)});
}

void WordRack::ApplyHintToAllWordCells(const WordPtr& word, const CellList& cells) {
  // A word hinted before keeps its colour. The order must be set before the tiles are coloured, as
  // they copy it from the word.
  if (word->HintOrder() <= 0) {
    const int unused = GetNextHintColorOrder();
    word->SetHintOrder(unused > 0 ? unused : ReclaimHintColorOrder());
  }
  AddHintedWord(word, cells);
  for (const auto& cell : cells) cell->SetHighlightOrder(word->HintOrder());
  WordHinted.Raise(word);
}

void WordRack::AddHintedWord(const WordPtr& word, const CellList& cells) {
  // Makes sure that a record exists, so the search on the next line cannot fail.
  if (!IsHinted(word)) _hintedWords.push_back({word, {}});
  std::ranges::copy(cells, std::back_inserter(std::ranges::find(_hintedWords, word, &HintedWord::word)->cells));
}

// Blocked tiles are searched too, after the free ones, since a coloured tile may be buried.
// AddHintedWord appends without looking for duplicates, so tiles already recorded would be listed
// twice.
void WordRack::ShowHintedWords() {
  CellList remaining = _board.GetNonBlockedCells();
  std::ranges::copy(_board.GetBlockedCells(), std::back_inserter(remaining));
  for (const auto& word : _levelWords) {
    if (word->HintOrder() <= 0) continue;
    CellList coloured = remaining;
    std::erase_if(coloured, [&](const CellPtr& cell) { return cell->HighlightOrder() != word->HintOrder(); });
    AddHintedWord(word, TakeCells(coloured, word->Syllables()));
  }
}

void WordRack::ForgetHints(const WordPtr& word) {
  const auto hinted = std::ranges::find(_hintedWords, word, &HintedWord::word);
  if (hinted == _hintedWords.end()) return;
  for (const auto& cell : hinted->cells) {
    // Used tiles keep their order; only those still in play lose the colour.
    if (!cell->IsUsed()) cell->SetHighlightOrder(0);
  }
  _hintedWords.erase(hinted);
}

}  // namespace mornetta
