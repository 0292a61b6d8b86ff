#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace mornetta {

class Cell;
class CellDragView;
class CellView;
class LoadedLevelInfo;

// The level.

// Fired in the frame of the last word, inside the unit of work that saves that word: whatever the win changes in the
// saved records changes here, with it, and nothing of it is shown or reported yet.
struct LevelWon {
  std::shared_ptr<mornetta::LoadedLevelInfo> LoadedLevelInfo;
};

// The level is won and its last word has been seen to go: the win is shown and reported. One that no turn saved, as a
// skip's, is saved as it is heard.
struct LevelCompleted {
  std::shared_ptr<mornetta::LoadedLevelInfo> LoadedLevelInfo;
};

struct IssuedWordsLoaded {};
struct RareLevelSkipRequested {};
struct BackButtonPressed {};

// Tiles: a `CellView` lies on the board, a `CellDragView` is dragged or docked.

struct CellViewClicked {
  std::shared_ptr<mornetta::Cell> Cell;
  Ref<mornetta::CellView> CellView;
  Vec2 Position{};  // in the world
};

struct CellViewDragStarted {
  std::shared_ptr<mornetta::Cell> Cell;
  Ref<mornetta::CellView> CellView;
  Vec2 Position{};  // in the world
};

struct CellViewDragCancelled {};
struct CellViewDragFinished {};

struct CellViewSelected {
  std::shared_ptr<mornetta::Cell> Cell;
};

struct CellDragViewDragStarted {
  Ref<mornetta::CellDragView> CellDragView;
};

struct CellDragViewDragFinished {};

struct CellViewDragMovedToBoard {
  std::shared_ptr<mornetta::Cell> Cell;
};

// The dock.

struct CellDocked {
  Ref<CellDragView> CellView;
};

struct DockedCellViewClicked {
  Ref<CellDragView> CellView;
};

struct DockedCellCountChanged {};
struct ClearDockRequest {};

// Turns.

class TurnProcessingResult {
 public:
  static TurnProcessingResult Success() { return TurnProcessingResult(true); }
  static TurnProcessingResult Failure() { return TurnProcessingResult(false); }

  bool IsSuccess() const { return _isSuccess; }
  bool IsFailure() const { return !_isSuccess; }

 private:
  explicit TurnProcessingResult(bool isSuccess) : _isSuccess(isSuccess) {}

  bool _isSuccess;
};

struct SubmitRequested {};
struct CorrectWordSubmitted {};
// The dock has docked a hinted word's tiles by itself, without submitting them.
struct ForceCorrectWordSubmitted {};
struct NoTurnsLeft {};

struct TurnProcessingFinished {
  TurnProcessingResult Result;
  bool NoTurnsLeft = false;
};

// The shuffle.

// In the order in which they trade places.
using CellPairs = std::vector<std::pair<std::shared_ptr<Cell>, std::shared_ptr<Cell>>>;

struct SwapCellsRequested {
  CellPairs SwapPosCells;
  CellPairs NewPosCells;
};

struct SwapCellsFinished {};

// Lives.

struct NoLivesLeft {};

struct LivesAmountChanged {
  int Delta = 0;
};

struct GrantLives {
  int Count = 0;
};

}  // namespace mornetta
