#pragma once

namespace mornetta {

// The level. Signals that carry the game's own objects are declared beside them, in gameplay/.

struct IssuedWordsLoaded {};
struct RareLevelSkipRequested {};
struct BackButtonPressed {};

// The dock.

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
