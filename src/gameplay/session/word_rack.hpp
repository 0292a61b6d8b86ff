#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "gameplay/board/cell.hpp"

namespace mornetta {

class BoardModel;
class LevelInfo;
class LevelProgress;

// Words are told apart as objects: two of one level may read the same.
using WordPtr = std::shared_ptr<Word>;
using WordList = std::vector<WordPtr>;

// The words of one level that are still to be found, which of them are on offer, and their hints; without any picture.
class WordRack {
 public:
  static constexpr int MaxClueCount = 3;

  // The board must outlive the rack.
  explicit WordRack(const BoardModel& board) : _board(board) {}

  // Takes the words of the saved record, or else the level's, and offers the first clues. The board is built first.
  void Load(const LevelInfo& level, const LevelProgress* saved, int clueCount);
  void Store(LevelProgress& progress) const;
  void Clear();

  const WordList& LevelWords() const { return _levelWords; }
  // In the order in which they were offered.
  const WordList& IssuedWords() const { return _issuedWords; }
  // Words are left but none is on offer: only a shuffle lets the game go on.
  bool IsStalled() const { return !_levelWords.empty() && _issuedWords.empty(); }

  // Clues.
  int IssuedWordsMaxCount() const { return _issuedWordsMaxCount; }
  void SetIssuedWordsMaxCount(int count);
  // Each word is judged alone against all the free tiles.
  WordList GetConstructableWords() const;
  static WordList GetWordsWithUniqueSyllables(const WordList& words);
  // True when a word was newly offered.
  bool TryIssueWords(bool shuffle);
  // Withdraws the clues that the free tiles cannot build, and returns them.
  WordList FilterOutNonConstructableIssuedWords();

  // When the tiles spell a word on offer, uses them up and returns the word; else null, and nothing changes.
  WordPtr TryCollect(const CellList& cells);
  // The board gave these tiles new cells, the old one of each first.
  void FollowCells(const CellPairs& replaced);

  // Hints. Each is false when it found nothing to colour.
  bool TryHighlightWordCells();
  bool TryHighlightRandomCell();
  bool TryHighlightCellOf(const WordPtr& word);
  bool TryHighlightBatchCells(int cellsCount);
  bool HasAvailableWordsForHint() const;
  bool HasAvailableCellsForHint() const { return !CheckHintedWordCells().empty(); }
  // The free tiles that spell an offered word, its coloured ones by preference.
  CellList GetHintedWordCells(const Word& word) const;
  // A word was given its hint colour, or given it again.
  Event<const WordPtr&> WordHinted;

 private:
  struct HintedWord {
    WordPtr word;
    CellList cells;
  };

  bool IsHinted(const WordPtr& word) const;
  const HintedWord* FindHintedWord(const Word& word) const;
  CellList FreeHintedCellsOf(const Word& word) const;
  CellList GetWordAvailableCellsForHint(const Word& word) const;
  WordList CheckHintedWordCells() const;
  int GetNextHintColorOrder() const;
  int ReclaimHintColorOrder();
  void ApplyHintToRandomCell(const WordList& words);
  void ApplyHintToAllWordCells(const WordPtr& word, const CellList& cells);
  void ApplyHintToSelectedWordRandomCell(const WordPtr& word, const CellList& cells);
  void AddHintedWord(const WordPtr& word, const CellList& cells);
  void ShowHintedWords();
  void ForgetHints(const WordPtr& word);

  const BoardModel& _board;
  WordList _levelWords;
  WordList _issuedWords;
  std::vector<HintedWord> _hintedWords;
  int _issuedWordsMaxCount = 1;
};

}  // namespace mornetta
