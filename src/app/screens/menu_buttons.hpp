#pragma once

#include "engine/scene/node.hpp"

// Small behaviours for the menu and the gameplay screen. Each goes on the node of the button or text that it serves.
namespace mornetta {

class AppCore;
class IUiService;
class LevelLoader;
class RewardPersistentData;
class SignalBus;
class UserData;

// Opens the settings, with the level in play if there is one. It shows only while the tutorial allows "Settings".
class SettingsButton final : public Component {
 public:
  void SetDependencies(AppCore& appCore, SignalBus& signalBus, const LevelLoader& levelLoader);
  void GoToSettings();

 private:
  void Awake() override;

  Injected<AppCore> _appCore;
  Injected<SignalBus> _signalBus;
  Injected<const LevelLoader> _levelLoader;
};

// The back key on the screen. It shows only while the tutorial allows "Back".
class GoToMainMenuButton final : public Component {
 public:
  void SetDependencies(SignalBus& signalBus) { _signalBus = signalBus; }
  void GoToMainMenu();

 private:
  void Awake() override;

  Injected<SignalBus> _signalBus;
};

// Hidden until the player has a reward to look at.
class RewardGalleryButton final : public Component {
 public:
  void SetDependencies(const RewardPersistentData& rewardPersistentData, IUiService& uiService);
  void OnClick();

 private:
  void Awake() override;

  Injected<const RewardPersistentData> _rewardPersistentData;
  Injected<IUiService> _uiService;
};

// A plain, English-only label for a play button; the shipped menu uses `MainMenuPlayButton`.
class MainMenuPlayButtonText final : public Component {
 public:
  void SetDependencies(const UserData& userData) { _userData = userData; }

 private:
  void Start() override;

  Injected<const UserData> _userData;
};

}  // namespace mornetta
