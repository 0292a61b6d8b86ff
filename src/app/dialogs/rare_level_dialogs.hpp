#pragma once

#include "foundation/ui/ui_screen.hpp"

namespace mornetta {

class IAds;
class IConnectionNotice;
class IGamePlayAnalytics;
class MainRoad;
class Text;
class UserData;

// Where the skip was asked for; the gameplay screen's own button counts as `PauseDialog`.
enum class SkipRareLevelPlacement { PlayRareLevelDialog, PauseDialog };

// Offers the rare level that has just become due, for a video. Being offered postpones it.
class PlayRareLevelDialog final : public UiDialog {
 public:
  void SetDependencies(IAds& ads, IGamePlayAnalytics& analytics, MainRoad& mainRoad, UserData& userData,
                       IConnectionNotice& connectionNotice);

  Task<> Play();
  Task<> Close();

 private:
  void Start() override;

  Injected<IAds> _ads;
  Injected<IGamePlayAnalytics> _analytics;
  Injected<MainRoad> _mainRoad;
  Injected<UserData> _userData;
  Injected<IConnectionNotice> _connectionNotice;
  bool _isStarting = false;
};

// Within a level, the opener fires `RareLevelSkipRequested` after a yes, and the gameplay state does the skipping.
class SkipRareLevelConfirmationDialog final : public UiDialog, public IUiScreenPayloaded<SkipRareLevelPlacement> {
 public:
  void SetDependencies(UserData& userData, IGamePlayAnalytics& analytics, IAds& ads);

 private:
  friend void BuildSkipRareLevelConfirmationDialog(SkipRareLevelConfirmationDialog& dialog);

  void Start() override;
  void OnConfirm() override;
  void OnCancel() override;

  Ref<Text> _textPresenter;
  Injected<UserData> _userData;
  Injected<IGamePlayAnalytics> _analytics;
  Injected<IAds> _ads;
};

// Introduces rare levels, until the player has confirmed it once.
class RareLevelOpenedDialog final : public UiDialog {
 public:
  void SetDependencies(UserData& userData) { _userData = userData; }

 private:
  void OnConfirm() override;

  Injected<UserData> _userData;
};

void BuildPlayRareLevelDialog(PlayRareLevelDialog& dialog);
void BuildSkipRareLevelConfirmationDialog(SkipRareLevelConfirmationDialog& dialog);
void BuildRareLevelOpenedDialog(RareLevelOpenedDialog& dialog);

}  // namespace mornetta
