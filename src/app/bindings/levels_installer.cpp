/*
 * Loads the three level sequences at installation and binds them as ready instances of one class.
 */
#include "app/bindings/installers.hpp"
#include "engine/container/container.hpp"
#include "gameplay/levels/level_sequence.hpp"

namespace mornetta {

void LevelsInstaller::InstallBindings(Container& container) {
  // The braced list is complete before the loop starts, so all three sequences are loaded before
  // the first is bound, in the order main, rare, daily challenge.
  for (const auto& sequence :
       {LevelSequence::LoadShipped(LevelSequence::kMainKey, LevelType::Standard),
        LevelSequence::LoadShipped(LevelSequence::kRareKey, LevelType::Rare),
        LevelSequence::LoadShipped(LevelSequence::kDailyChallengeKey, LevelType::DailyChallenge)}) {
    container.BindInstance(sequence).AlsoAs<Config>();
  }
}

}  // namespace mornetta
