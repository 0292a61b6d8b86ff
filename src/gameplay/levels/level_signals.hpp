#pragma once

#include <memory>

namespace mornetta {

class LoadedLevelInfo;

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

}  // namespace mornetta
