/*
 * Declares the calendar screen and the steps it goes through on opening. Start launches Open,
 * which awaits the introduction and the celebration in turn; Play is a separate path, begun by its
 * button, and hands a completed day to OfferReplay.
 */
#pragma once

#include "engine/locale/date_time.hpp"
#include "foundation/ui/ui_screen.hpp"

namespace mornetta {

class AppCore;
class CalendarRewardPresenter;
class DailyChallengeCalendar;
class DailyChallengeService;
class DailyChallengesPersistentData;
class IAds;
class IBackButtonHandler;
class IDateTimeProvider;
class InputHandler;
class NavigationTabs;
class SignalBus;

// The calendar, where any day up to today is picked and played.
class DailyChallengesScreen final : public UiScreen {
 public:
  void SetDependencies(AppCore& appCore, DailyChallengeService& service, DailyChallengesPersistentData& persistentData,
                       InputHandler& inputHandler, const IDateTimeProvider& dateTimeProvider, IAds& ads,
                       IBackButtonHandler& backButtonHandler, SignalBus& signalBus);

  // Does nothing when no day is selected or the selected day lies after today.
  Task<> Play();
  void GoToMainMenu();
  // Registered at the end of Open, and only if the screen is still open by then.
  void OnBackButtonPressed() { GoToMainMenu(); }
  void ShowIntroductionScreen();

 private:
  friend void BuildDailyChallengesScreen(DailyChallengesScreen& screen);

  void Start() override;
  Task<> Open();
  Task<> ShowIntroductionScreenAsync(CancellationToken token);
  // Marks a day just won, if its page exists, then selects a day near the right date.
  Task<> CelebrateAndSelect(CancellationToken token);
  // Starts the day over if the player confirms.
  Task<> OfferReplay(DateTime date);

  // These three are filled in by BuildDailyChallengesScreen and must be set before Start, which
  // uses them at once.
  Ref<DailyChallengeCalendar> _calendar;
  Ref<CalendarRewardPresenter> _calendarRewardPresenter;
  Ref<NavigationTabs> _navigationTabs;
  Injected<AppCore> _appCore;
  Injected<DailyChallengeService> _service;
  Injected<DailyChallengesPersistentData> _persistentData;
  Injected<InputHandler> _inputHandler;
  Injected<const IDateTimeProvider> _dateTimeProvider;
  Injected<IAds> _ads;
  Injected<IBackButtonHandler> _backButtonHandler;
  Injected<SignalBus> _signalBus;
};

void BuildDailyChallengesScreen(DailyChallengesScreen& screen);

}  // namespace mornetta
