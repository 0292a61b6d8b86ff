/*
 * Runs the settings pages and returns to where the player came from once the last page is closed.
 * The state keeps a list of its open pages by listening to screens being shown and hidden; the
 * back key just hides the top screen, and GoBack follows when the list runs empty. When entered
 * from a level it holds that level, swaps it for a translated one on a locale change, and hands it
 * back to the game at the end.
 */
#include "app/states/settings_state.hpp"

#include <utility>

#include <fmt/format.h>

#include "app/screens/settings_pages.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/meta_features.hpp"

namespace mornetta {

SettingsState::SettingsState(AppCore& context, IUiService& uiService, IBackButtonHandler& backButtonHandler,
                             const LevelProvider& levelProvider, LevelProgressStorage& levelProgressStorage,
                             IDailyChallenges& dailyChallenges, const IPeriodicEvents& periodicEvents,
                             ILocalizationService& localizationService)
    : AppCoreState(context),
      _uiService(uiService),
      _backButtonHandler(backButtonHandler),
      _levelProvider(levelProvider),
      _levelProgressStorage(levelProgressStorage),
      _dailyChallenges(dailyChallenges),
      _periodicEvents(periodicEvents),
      _localizationService(localizationService) {}

// The level must not be null. Holding it is what makes GoBack return to the game; entered without
// one, the state leads to the main menu.
void SettingsState::OnEnter(std::shared_ptr<LoadedLevelInfo> loadedLevelInfo) {
  _loadedLevelInfo = std::move(loadedLevelInfo);
  // With no level loaded, closing the game from here would not stash it.
  _levelProgressStorage.Push(_loadedLevelInfo->LevelProgress());
  OnEnter();
}

void SettingsState::OnEnter() {
  _backButtonHandler.Track(this, &SettingsState::OnBackKey);
  const auto& screens = _uiService.ShownScreens();
  // Listens before the main page is shown, so that this page gets into _pages as well.
  _disposables += screens.Added.Subscribe([this](TypeId, const Ref<UiScreen>& screen) { OnScreenShown(screen); });
  _disposables += screens.Removed.Subscribe([this](TypeId, const Ref<UiScreen>& screen) { OnScreenHidden(screen); });
  _uiService.ShowScreen<SettingsMainPage>();
  _disposables += _localizationService.SetLocaleChangedCallback([this] {
    if (_loadedLevelInfo) _loadedLevelInfo = Translated(*_loadedLevelInfo);
  });
}

void SettingsState::OnExit() {
  _backButtonHandler.StopTracking();
  // Must come before the pages are hidden: otherwise OnScreenHidden could erase from _pages during
  // the loop below and call GoBack while the state is already being left.
  _disposables.Clear();
  for (; !_pages.empty(); _pages.pop_back()) {
    if (_pages.back()) _pages.back()->HideImmediately();
  }
}

void SettingsState::OnScreenShown(const Ref<UiScreen>& screen) {
  if (dynamic_cast<SettingsPage*>(screen.Get())) _pages.push_back(screen);
}

// With two pages open, closing one leaves one and the settings stay; closing that one goes back.
// Other screens erase nothing, so a dialog that closes does not trigger the return.
void SettingsState::OnScreenHidden(const Ref<UiScreen>& screen) {
  if (std::erase(_pages, screen) > 0 && _pages.empty()) GoBack();
}

// A dialog over the pages goes first, or it would be left behind.
void SettingsState::OnBackKey() {
  const auto& screens = _uiService.ShownScreens().Entries();
  if (screens.empty() || _uiService.IsInTransition()) return;
  if (const auto top = screens.back().second) top->HideAsync().Forget();
}

void SettingsState::GoBack() {
  const auto previous = Context().PreviousStateType();
  if (previous != TypeId::Of<MainMenuState>() && previous != TypeId::Of<GameplayState>()) {
    throw Exception(fmt::format("Can't go back to '{0}' state.", previous.Name()));
  }
  _loadedLevelInfo ? Context().GoToGame(LevelToGoBackTo()) : Context().GoToMainMenu();
}

// The settings are reached from the tutorial's level only once its guided steps are over, and they are not shown again:
// the level comes back as the first one, where the player left it.
std::shared_ptr<LoadedLevelInfo> SettingsState::LevelToGoBackTo() const {
  const auto& level = *_loadedLevelInfo;
  if (!level.IsTutorial() || level.IsReplay()) return _loadedLevelInfo;
  // OnEnter pushed the progress to the storage, so it can be pulled here by the level's id.
  auto first = LoadedLevelInfo::StandardLevel(0, level.LevelInfo(), _levelProgressStorage.Pull(level.Id()),
                                              _levelProvider.IsHardLevel(0, LevelType::Standard));
  first->SetPlacement(level.Placement());
  return first;
}

// Looks the same level up again by what the old one carries: its date for a daily challenge, its
// index for the others. The kind of level is kept, since LevelToGoBackTo treats a tutorial
// differently.
std::shared_ptr<LoadedLevelInfo> SettingsState::Translated(const LoadedLevelInfo& level) const {
  const int index = level.LevelIndex();
  const auto type = level.LevelType();
  if (type == LevelType::DailyChallenge) return _dailyChallenges.RelinkLevel(level.Date());
  if (type == LevelType::PeriodicEvent) {
    const auto id = _periodicEvents.GetLevelIdByIndex(index);
    return LoadedLevelInfo::PeriodicEventLevel(index, _levelProvider.GetLevelById(id), _levelProgressStorage.Pull(id),
                                               level.EventTitle());
  }
  const auto info = _levelProvider.GetLevelAt(index, type);
  const auto progress = _levelProgressStorage.PullNew(info.Id());
  if (level.IsTutorial()) return LoadedLevelInfo::Tutorial(info, progress);
  if (level.IsRare()) return LoadedLevelInfo::RareLevel(index, info, progress);
  return LoadedLevelInfo::StandardLevel(index, info, progress, _levelProvider.IsHardLevel(index, type));
}

}  // namespace mornetta
