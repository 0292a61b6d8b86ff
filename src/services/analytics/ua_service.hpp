#pragma once

#include "engine/tasks/task.hpp"
#include "gameplay/ports/analytics.hpp"

namespace mornetta {

class IPlayerProfileService;

// Nothing of what it has sent is remembered: a milestone that is reached again is reported again.
class UAService final : public IUAService {
 public:
  UAService(IPlayerAnalytics& playerAnalytics, const IPlayerProfileService& playerProfileService)
      : _playerAnalytics(playerAnalytics), _playerProfileService(playerProfileService) {}

  void Initialize() override;
  void SendUaFinishLevelAnalyticEvent(int levelIndex) override;

 private:
  Task<> ReportFirstHour();

  IPlayerAnalytics& _playerAnalytics;
  const IPlayerProfileService& _playerProfileService;
};

}  // namespace mornetta
