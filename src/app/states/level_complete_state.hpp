#pragma once

#include <memory>

#include "app/states/level_state.hpp"

namespace mornetta {

class IAds;
class IBackButtonHandler;
class IUAService;
class LevelProvider;
class RateUsConfig;
class UserData;

// After a win: an interstitial, the result screen, and the offer of a rare level that has become due.
class LevelCompleteState final : public LevelState {
 public:
  LevelCompleteState(AppCore& context, IUiService& uiService, InputHandler& inputHandler, UserData& userData,
                     const LevelProvider& levelProvider, IUAService& uaService, IAds& ads,
                     const RateUsConfig& rateUsConfig, IBackButtonHandler& backButtonHandler);

  using LevelState::OnEnter;
  void OnEnter(std::shared_ptr<LoadedLevelInfo> loadedLevelInfo) override;
  void OnExit() override;

 private:
  Task<> Celebrate();
  Task<> ShowInterstitial();
  void ShowResultScreen();
  void OnBackKey();

  UserData& _userData;
  const LevelProvider& _levelProvider;
  IUAService& _uaService;
  IAds& _ads;
  const RateUsConfig& _rateUsConfig;
  IBackButtonHandler& _backButtonHandler;
};

}  // namespace mornetta
