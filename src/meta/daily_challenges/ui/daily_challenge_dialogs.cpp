/*
 * Turns the answers given in the daily challenge dialogs into stored flags, signals, navigation
 * and abandoned attempts.
 */
#include "meta/daily_challenges/ui/daily_challenge_dialogs.hpp"

#include "engine/locale/localization.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/scene/app_core.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

// DailyChallengesScreen::Open shows the tutorial by itself until this flag is set.
void DailyChallengesTutorialDialog::OnFinished() { _persistentData->SetIntroductionScreenShown(true); }

void DailyChallengeNewDialog::SetDependencies(AppCore& appCore, SignalBus& signalBus) {
  _appCore = appCore;
  _signalBus = signalBus;
}

void DailyChallengeNewDialog::OnPlayLevelClicked() {
  // The menu stays until the level starts: the banner may have a question first, and the answer may be no.
  Confirm();
  // DailyChallengeBanner subscribes to this and answers with OnPlayButtonClick.
  _signalBus->Fire<PlayLevelClicked>();
}

void DailyChallengeNewDialog::OnOpenCalendarClicked() {
  _uiService->HideAllScreensAsync().Forget();
  _appCore->GoToDailyChallenges();
}

void DailyChallengeCalendarRestartDialog::SetDate(DateTime date) {
  FillIn(*_contentText, DayTitle(date, Localization().SelectedCulture()));
}

Task<bool> DailyChallengeMainMenuRestartDialog::Ask(Component& opener, IUiService& uiService,
                                                    DailyChallengeService& service, DateTime date,
                                                    DailyChallengeService::ReportedWords words) {
  // Held in this coroutine because both answers are read after the wait. Continue leaves only
  // IsConfirmed true, Restart leaves both true, and closing leaves both false, which makes Ask
  // return false.
  const auto dialog = Shared(uiService.ShowScreen<DailyChallengeMainMenuRestartDialog>());
  co_await WaitForDialog(*dialog, opener);
  if (dialog->IsRestartConfirmed())
    service.AbandonAttempt(date, AnalyticsLiteral::StartLevelPlacement::calendar, words);
  co_return dialog->IsConfirmed();
}

void DailyChallengeMainMenuRestartDialog::Restart() {
  // Set before Confirm, so that whoever resumes on the confirmation already sees which answer it
  // was.
  _isRestartConfirmed = true;
  Confirm();
}

}  // namespace mornetta
