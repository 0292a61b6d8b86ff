#pragma once

#include "engine/locale/date_time.hpp"
#include "meta/daily_challenges/daily_challenge_service.hpp"
#include "meta/ui/slides_dialog.hpp"

namespace mornetta {

class DailyChallengesTutorialDialog final : public SlidesDialog {
 public:
  void SetDependencies(DailyChallengesPersistentData& persistentData) { _persistentData = persistentData; }

 private:
  void OnFinished() override;

  Injected<DailyChallengesPersistentData> _persistentData;
};

// Presents the feature on the main menu.
class DailyChallengeNewDialog final : public UiDialog {
 public:
  void SetDependencies(AppCore& appCore, SignalBus& signalBus);
  void OnPlayLevelClicked();
  void OnOpenCalendarClicked();

 private:
  Injected<AppCore> _appCore;
  Injected<SignalBus> _signalBus;
};

// Asks whether to play a completed day again.
class DailyChallengeCalendarRestartDialog final : public UiDialog {
 public:
  void SetDate(DateTime date);

 private:
  friend void BuildDailyChallengeCalendarRestartDialog(DailyChallengeCalendarRestartDialog& dialog);

  Ref<Text> _contentText;
};

// Asks what to do with a saved attempt. Either answer confirms it.
class DailyChallengeMainMenuRestartDialog final : public UiDialog {
 public:
  // Carries out a restart. False when the player closed the dialog instead, and so does not want to play.
  static Task<bool> Ask(Component& opener, IUiService& uiService, DailyChallengeService& service, DateTime date,
                        DailyChallengeService::ReportedWords words);

  bool IsRestartConfirmed() const { return _isRestartConfirmed; }
  void Restart();
  void Continue() { Confirm(); }

 private:
  bool _isRestartConfirmed = false;
};

void BuildDailyChallengesTutorialDialog(DailyChallengesTutorialDialog& dialog);
void BuildDailyChallengeNewDialog(DailyChallengeNewDialog& dialog);
void BuildDailyChallengeCalendarRestartDialog(DailyChallengeCalendarRestartDialog& dialog);
void BuildDailyChallengeMainMenuRestartDialog(DailyChallengeMainMenuRestartDialog& dialog);

}  // namespace mornetta
