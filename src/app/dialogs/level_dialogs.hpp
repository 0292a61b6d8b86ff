#pragma once

#include <memory>

#include "foundation/ui/ui_screen.hpp"
#include "foundation/util/back_button_handler.hpp"

// The dialogs that come up over a level in play.
namespace mornetta {

class AppCore;
class IAds;
class IConnectionNotice;
class IGamePlayAnalytics;
class InputHandler;
class LevelLoader;
class LevelProgressStorage;
class LevelProvider;
class LivesConfig;
class LoadedLevelInfo;
class SignalBus;
class Text;

// A dialog about the loaded level. It closes when that level is left, as it is by the back key.
class LevelDialog : public UiDialog {
 public:
  LevelDialog() { Injects<LevelDialog>(); }

  void SetDependencies(LevelLoader& levelLoader, LevelProgressStorage& levelProgressStorage, AppCore& appCore);

 protected:
  // False once the level has been left.
  bool IsLevelInPlay() const { return _isLevelInPlay; }
  void StoreLevelProgress();
  void LeaveForMainMenu();

  // The level that was loaded when the dialog was shown.
  std::shared_ptr<LoadedLevelInfo> _level;
  Injected<LevelProgressStorage> _levelProgressStorage;
  Injected<AppCore> _appCore;

 private:
  bool _isLevelInPlay = true;
};

class PauseDialog final : public LevelDialog {
 public:
  void SetDependencies(SignalBus& signalBus) { _signalBus = signalBus; }

  void GoToMainMenu() { LeaveForMainMenu(); }
  void GoToSettings();
  void Restart();
  Task<> SkipRareLevel();

 private:
  friend void BuildPauseDialog(PauseDialog& dialog);

  void Start() override;
  void OnCancel() override;

  Ref<Node> _skipButton;
  Injected<SignalBus> _signalBus;
};

// The lives have run out: a video buys more, or the level starts over.
class TryAgainDialog final : public LevelDialog {
 public:
  void SetDependencies(SignalBus& signalBus, IAds& ads, IGamePlayAnalytics& analytics, const LivesConfig& livesConfig,
                       IConnectionNotice& connectionNotice);

  Task<> OnGetOneMoreLife();
  void Restart();

 private:
  friend void BuildTryAgainDialog(TryAgainDialog& dialog);

  void Start() override;

  Ref<Text> _livesOffered;
  Injected<SignalBus> _signalBus;
  Injected<IAds> _ads;
  Injected<IGamePlayAnalytics> _analytics;
  Injected<const LivesConfig> _livesConfig;
  Injected<IConnectionNotice> _connectionNotice;
};

// Which dialog asked for the restart.
enum class InGameRestartDialogPlacement { PauseDialog, TryAgainDialog };

class InGameRestartLevelConfirmationDialog final : public LevelDialog,
                                                   public IUiScreenPayloaded<InGameRestartDialogPlacement> {
 public:
  void SetDependencies(IGamePlayAnalytics& analytics, IAds& ads, const LevelProvider& levelProvider,
                       InputHandler& inputHandler);

 private:
  friend void BuildInGameRestartLevelConfirmationDialog(InGameRestartLevelConfirmationDialog& dialog);

  void Start() override;
  void OnConfirm() override;
  Task<> RestartLevel();
  void ReportRestart();

  // Its text is the question's format.
  Ref<Text> _textPresenter;
  Injected<IGamePlayAnalytics> _analytics;
  Injected<IAds> _ads;
  Injected<const LevelProvider> _levelProvider;
  Injected<InputHandler> _inputHandler;
};

class GoToMainMenuConfirmationDialog final : public LevelDialog {
 public:
  void SetDependencies(IBackButtonHandler& backButtonHandler) { _backButtonHandler = backButtonHandler; }

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnConfirm() override { LeaveForMainMenu(); }

  Injected<IBackButtonHandler> _backButtonHandler;
  BackKeySuspension _backKeyHold;
};

// Whoever shows it reads the answer: confirmed is "restart".
class NoTurnsLeftDialog final : public UiDialog {};

void BuildPauseDialog(PauseDialog& dialog);
void BuildTryAgainDialog(TryAgainDialog& dialog);
void BuildInGameRestartLevelConfirmationDialog(InGameRestartLevelConfirmationDialog& dialog);
void BuildGoToMainMenuConfirmationDialog(GoToMainMenuConfirmationDialog& dialog);
void BuildNoTurnsLeftDialog(NoTurnsLeftDialog& dialog);

}  // namespace mornetta
