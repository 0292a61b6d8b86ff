#pragma once

#include <optional>

#include "engine/locale/date_time.hpp"

namespace mornetta {

class PeriodicEventsPersistentData;
class RewardPersistentData;
class UserData;
struct StageReward;
struct StashedReward;

// Pays what events and daily challenges give.
class RewardService {
 public:
  RewardService(UserData& userData, RewardPersistentData& rewardPersistentData)
      : _userData(userData), _rewardPersistentData(rewardPersistentData) {}

  // True when the picture is new to the gallery.
  bool ReceivePeriodicEventReward(const StageReward& reward);
  bool ReceiveDailyChallengeReward(DateTime date);

  // Pays the oldest stage reward that is owed, if any is.
  std::optional<StashedReward> PayStashedReward(PeriodicEventsPersistentData& events);

 private:
  UserData& _userData;
  RewardPersistentData& _rewardPersistentData;
};

}  // namespace mornetta
