#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/locale/date_time.hpp"
#include "foundation/storage/persistence_handler.hpp"

namespace mornetta {

class BasePathService;

// What hangs in the reward gallery, in the order earned.
class RewardPersistentData {
 public:
  static constexpr std::string_view kMonthPattern = "MM/yyyy";

  explicit RewardPersistentData(const BasePathService& pathService);
  // Whether the text would be read whole as this record's saved file.
  static bool AcceptsSaved(const std::string& text);

  // Months, as `kMonthPattern` writes them.
  const std::vector<std::string>& DailyChallengeRewards() const { return Created(_dailyChallengeRewards); }
  // Names of artworks.
  const std::vector<std::string>& PeriodicEventRewards() const { return Created(_periodicEventRewards); }
  bool HasAnyReward() const;

  // False for a reward that the player has already.
  bool RegisterPeriodicEventArtwork(const std::string& artworkLiteral);
  bool RegisterDailyChallengeRewardDate(DateTime date);
  void Reset();

  void Describe(Fields& fields);

  // When a reward is earned, and when all are wiped.
  mutable Event<> Changed;

 private:
  // Saved as null until it is first used.
  using Rewards = std::optional<std::vector<std::string>>;

  static std::vector<std::string>& Created(Rewards& rewards) { return rewards ? *rewards : rewards.emplace(); }
  bool Register(Rewards& rewards, const std::string& reward);

  FilePersistenceHandler _persistenceHandler;
  mutable Rewards _dailyChallengeRewards;
  mutable Rewards _periodicEventRewards;
};

}  // namespace mornetta
