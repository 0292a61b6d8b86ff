/*
 * Registers signal types on the bus, one group at a time, behind the single entry point
 * DeclareSignals. The helpers list their types as template arguments, and the variadic Declare
 * turns such a list into one bus call per type. The groups go by purpose rather than by header, so
 * a type's place here can differ from where it is defined. A new signal type is not picked up by
 * itself; it has to be named in a list.
 */
#include "foundation/signals/declarations.hpp"

#include "engine/signals/signal_bus.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/cheat_signals.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/signals/tutorial_signals.hpp"
#include "foundation/signals/ui_signals.hpp"

namespace mornetta {
namespace {

// The comma fold calls the bus once for each type, from left to right, so a list of two types
// makes two calls. It passes no subscriber setting.
template <class... Signals>
void Declare(SignalBus& bus) {
  (bus.Declare<Signals>(), ...);
}

void DeclareUiSignals(SignalBus& bus) {
  Declare<PauseDialogShown, PauseDialogClosed, UiControlInteractivityChanged, FireworksOverlayButtonClicked>(bus);
}

void DeclareGameplaySignals(SignalBus& bus) {
  // Declared by itself because the shared helper has no way to pass this setting.
  bus.Declare<RareLevelSkipRequested>(SignalBus::Subscribers::Optional);
  // InitializeFinished sits in this list although app_signals.hpp defines it.
  Declare<NoTurnsLeft, SubmitRequested, CorrectWordSubmitted, InitializeFinished, ForceCorrectWordSubmitted,
          DockedCellCountChanged, ClearDockRequest, TurnProcessingFinished, IssuedWordsLoaded, SwapCellsFinished,
          BackButtonPressed>(bus);
}

void DeclareBoosterSignals(SignalBus& bus) {
  Declare<BoosterApplicationApproved, BoosterApplied, BoosterAmountChanged, OpenCluesChoiceArea, CloseCluesChoiceArea,
          BoosterMagnifierClueSelected, BoosterTutorialHandRequested, BoosterTutorialHandCompleted,
          BoosterTutorialOverlayRequested>(bus);
}

void DeclareCheatSignals(SignalBus& bus) {
  Declare<WinLevelRequested, PingSyllablesForWord, EnableHand, EnableGameplayUi, NextLevelRequested,
          PreviousLevelRequested, RestartLevelRequested, SkipLevels, CampaignDefault, CampaignHigh>(bus);
}

void DeclareTutorialSignals(SignalBus& bus) {
  Declare<StartTutorialRequest, TutorialStarted, TutorialStepsShowed, TutorialCompleted, ButtonClickAllowed,
          CellViewClickAllowed, CellViewDragAllowed>(bus);
}

void DeclareAnalyticsSignals(SignalBus& bus) { Declare<EventSent>(bus); }

// These three types are defined in gameplay_signals.hpp, next to the turn signals.
void DeclareLivesSignals(SignalBus& bus) { Declare<NoLivesLeft, LivesAmountChanged, GrantLives>(bus); }

void DeclareDailyChallengeSignals(SignalBus& bus) {
  Declare<CurrentMonthChanged, PlayLevelClicked, CalendarPageSwiped>(bus);
}

void DeclarePeriodicEventSignals(SignalBus& bus) { Declare<EventStagePageSwiped>(bus); }

void DeclareSettingsSignals(SignalBus& bus) { Declare<LocaleChanged>(bus); }

void DeclareEnergySignals(SignalBus& bus) { Declare<EarnEnergy, SpendEnergy>(bus); }

void DeclareConfigSignals(SignalBus& bus) { Declare<ConfigUpdated>(bus); }

}  // namespace

void DeclareSignals(SignalBus& bus) {
  DeclareUiSignals(bus);
  DeclareGameplaySignals(bus);
  DeclareBoosterSignals(bus);
  DeclareCheatSignals(bus);
  DeclareTutorialSignals(bus);
  DeclareAnalyticsSignals(bus);
  DeclareLivesSignals(bus);
  DeclareDailyChallengeSignals(bus);
  DeclarePeriodicEventSignals(bus);
  DeclareSettingsSignals(bus);
  DeclareEnergySignals(bus);
  DeclareConfigSignals(bus);
}

}  // namespace mornetta
