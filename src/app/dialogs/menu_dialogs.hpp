/*
 * Declares the menu's restart question and the rating prompt, whose contents come from the builder
 * functions at the end.
 */
#pragma once

#include <memory>

#include "foundation/ui/ui_screen.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class IPlayerAnalytics;
class IRateUsService;
class LoadedLevelInfo;
class Text;
class UserData;

// Has no Start of its own to fill the text, so whoever shows it must call UpdateVisuals.
class MainMenuRestartLevelConfirmationDialog final : public UiDialog {
 public:
  // Of a standard or a rare level; any other type is an `ArgumentOutOfRangeException`.
  void UpdateVisuals(int levelIndex, LevelType levelType, bool isHardLevel);

 private:
  friend void BuildMainMenuRestartLevelConfirmationDialog(MainMenuRestartLevelConfirmationDialog& dialog);

  // Set by the builder, which therefore has to run before UpdateVisuals.
  Ref<Text> _textPresenter;
};

// The payload is the level just won.
class RateUsDialog final : public UiDialog, public IUiScreenPayloaded<std::shared_ptr<LoadedLevelInfo>> {
 public:
  void SetDependencies(IPlayerAnalytics& analytics, UserData& userData, IRateUsService& rateUsService);

 private:
  void Start() override;
  // Both answers go through Record, so a refusal is remembered just like an acceptance.
  void OnConfirm() override { Record(true); }
  void OnCancel() override { Record(false); }
  void Record(bool isAccepted);

  Injected<IPlayerAnalytics> _analytics;
  Injected<UserData> _userData;
  Injected<IRateUsService> _rateUsService;
};

void BuildMainMenuRestartLevelConfirmationDialog(MainMenuRestartLevelConfirmationDialog& dialog);
void BuildRateUsDialog(RateUsDialog& dialog);

}  // namespace mornetta
