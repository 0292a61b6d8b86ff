/*
 * Declares three menu states: entering shows a screen, leaving hides it. They hold references to
 * services they do not own, so those must outlive them. Two of them track the back key themselves,
 * and one needs a payload to be entered.
 */
#pragma once

#include <memory>

#include "gameplay/scene/app_core.hpp"

// The states that do little more than show their screen.
namespace mornetta {

class IAds;
class IBackButtonHandler;
class ISpecialOffersService;
class IUiService;

// The back key minimises the app here instead of changing the state. Special offers are tried only
// after the menu has been asked to show.
class MainMenuState final : public AppCoreState {
 public:
  MainMenuState(AppCore& context, IUiService& uiService, IAds& ads, IBackButtonHandler& backButtonHandler,
                ISpecialOffersService& specialOffersService)
      : AppCoreState(context),
        _uiService(uiService),
        _ads(ads),
        _backButtonHandler(backButtonHandler),
        _specialOffersService(specialOffersService) {}

  void OnEnter() override;
  void OnExit() override;

 private:
  IUiService& _uiService;
  IAds& _ads;
  IBackButtonHandler& _backButtonHandler;
  ISpecialOffersService& _specialOffersService;
};

// Its screen tracks the back key itself.
class DailyChallengesState final : public AppCoreState {
 public:
  DailyChallengesState(AppCore& context, IUiService& uiService, IAds& ads)
      : AppCoreState(context), _uiService(uiService), _ads(ads) {}

  void OnEnter() override;
  void OnExit() override;

 private:
  IUiService& _uiService;
  IAds& _ads;
};

// Entered with an event, which is handed on to the screen and not kept here. The back key leads to
// the main menu.
class PeriodicEventState final : public AppCoreState, public IEnterStatePayloaded<std::shared_ptr<PeriodicEvent>> {
 public:
  PeriodicEventState(AppCore& context, IUiService& uiService, IBackButtonHandler& backButtonHandler)
      : AppCoreState(context), _uiService(uiService), _backButtonHandler(backButtonHandler) {}

  // An `InvalidOperationException`: there must be an event.
  void OnEnter() override;
  void OnEnter(std::shared_ptr<PeriodicEvent> periodicEvent) override;
  void OnExit() override;

 private:
  IUiService& _uiService;
  IBackButtonHandler& _backButtonHandler;
};

}  // namespace mornetta
