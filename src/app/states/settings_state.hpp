#pragma once

#include <memory>
#include <vector>

#include "gameplay/scene/app_core.hpp"

namespace mornetta {

class IBackButtonHandler;
class IDailyChallenges;
class ILocalizationService;
class IPeriodicEvents;
class IUiService;
class LevelProgressStorage;
class LevelProvider;
class UiScreen;

// A stack of settings pages. When the last one closes, the game goes back to the menu or to the level it came from.
class SettingsState final : public AppCoreState, public IEnterStatePayloaded<std::shared_ptr<LoadedLevelInfo>> {
 public:
  SettingsState(AppCore& context, IUiService& uiService, IBackButtonHandler& backButtonHandler,
                const LevelProvider& levelProvider, LevelProgressStorage& levelProgressStorage,
                IDailyChallenges& dailyChallenges, const IPeriodicEvents& periodicEvents,
                ILocalizationService& localizationService);

  void OnEnter() override;
  void OnEnter(std::shared_ptr<LoadedLevelInfo> loadedLevelInfo) override;
  void OnExit() override;

 private:
  void OnScreenShown(const Ref<UiScreen>& screen);
  void OnScreenHidden(const Ref<UiScreen>& screen);
  void OnBackKey();
  void GoBack();
  std::shared_ptr<LoadedLevelInfo> LevelToGoBackTo() const;
  // The level at the same place in play, in the language that is selected now.
  std::shared_ptr<LoadedLevelInfo> Translated(const LoadedLevelInfo& level) const;

  IUiService& _uiService;
  IBackButtonHandler& _backButtonHandler;
  const LevelProvider& _levelProvider;
  LevelProgressStorage& _levelProgressStorage;
  IDailyChallenges& _dailyChallenges;
  const IPeriodicEvents& _periodicEvents;
  ILocalizationService& _localizationService;
  std::vector<Ref<UiScreen>> _pages;
  Subscriptions _disposables;
  // Null unless the settings were opened from a level.
  std::shared_ptr<LoadedLevelInfo> _loadedLevelInfo;
};

}  // namespace mornetta
