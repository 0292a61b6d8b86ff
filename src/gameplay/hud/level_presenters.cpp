/*
 * Shows the level in play and its remaining lives as text in the HUD. Both presenters get their
 * services through `SetDependencies`, which has to run before the scene calls `Awake` or `Start`,
 * as these already use them. The level label is written once at start and again whenever
 * `UpdateVisuals` is called, with all text and icon changes going through `Show`. The lives
 * counter instead follows the signal bus and reads the number from the loaded level's record.
 */
#include "gameplay/hud/level_presenters.hpp"

#include <utility>

#include "engine/core/errors.hpp"
#include "engine/locale/localization.hpp"
#include "engine/locale/text.hpp"
#include "engine/scene/animator.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/audio_service.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/util/project_utils.hpp"
#include "foundation/util/value_extensions.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {

void LevelNumberPresenter::SetDependencies(SignalBus& signalBus, const LevelLoader& levelLoader,
                                           const ILocalizationService& localizationService,
                                           const ICurrentEventTitle& periodicEventService,
                                           const EnergyConfig& energyConfig) {
  _signalBus = signalBus;
  _levelLoader = levelLoader;
  _localizationService = localizationService;
  _periodicEventService = periodicEventService;
  _energyConfig = energyConfig;
}

void LevelNumberPresenter::Start() {
  // The energy panel takes its place.
  if (_energyConfig->IsEnabled()) {
    GetNode().SetActive(false);
  } else {
    UpdateVisuals();
  }
}

void LevelNumberPresenter::UpdateVisuals() {
  const auto level = _levelLoader->LoadedLevelInfo();
  if (!level) return;
  // The index counts from 0, so the first level is shown as 1.
  const int number = SaturatingAdd(level->LevelIndex(), 1);
  switch (level->LevelType()) {
    case LevelType::Standard:
      // Only a standard level is checked for being hard; a rare one keeps the rare icon either
      // way.
      if (level->IsHard()) return Show(Localize(_levelHardTextKey, number), _hardLevelIcon);
      return Show(Localize(_levelTextKey, number));
    case LevelType::Rare:
      return Show(Localize(_levelRareTextKey, number), _rareLevelIcon);
    case LevelType::PeriodicEvent:
      return Show(_periodicEventService->GetCurrentEventTitle());
    case LevelType::DailyChallenge:
      return Show(StringExtensions::FirstCharToUpper(
          level->Date().ToString("MMMM d", _localizationService->SelectedCulture())));
  }
  // Every case above returns, so this is reached only by a value outside them.
  throw ArgumentOutOfRangeException("levelType");
}

void LevelNumberPresenter::Show(std::string text, std::string_view icon) {
  Node& iconNode = _levelIcon->GetNode().SetActive(!icon.empty());
  if (!icon.empty()) _levelIcon->SetSprite(icon);
  // A date or a title may take two lines; a numbered level shrinks beside its icon instead.
  _textPresenter->SetWrap(icon.empty());
  // The text starts where the icon ends, or at the left edge without one.
  _textPresenter->SetText(std::move(text)).GetNode().Stretch({.left = icon.empty() ? 0 : iconNode.Size().x});
}

bool LevelNumberPresenter::AcceptsClick() const { return ProjectUtils::CanCheat() && _levelLoader->LoadedLevelInfo(); }

void LevelNumberPresenter::OnPointerClick(const PointerEvent&) {
  // Checked again here, so that the signal never carries an absent level, even if this is called
  // directly.
  if (AcceptsClick()) _signalBus->Fire(LevelCompleted{_levelLoader->LoadedLevelInfo()});
}

void LivesPresenter::SetDependencies(SignalBus& signalBus, const LevelLoader& levelLoader,
                                     const LivesConfig& livesConfig, IAudioService& audioService) {
  _signalBus = signalBus;
  _levelLoader = levelLoader;
  _livesConfig = livesConfig;
  _audioService = audioService;
}

void LivesPresenter::Awake() {
  // Kept before the first `UpdateCounter`, which overwrites the text and with it the placeholder.
  // Each later update formats this pattern anew.
  _defaultLivesAmountText = _livesAmount->GetText();
  Own(_signalBus->Subscribe<LivesAmountChanged>(this, &LivesPresenter::OnLivesAmountChanged));
  GetNode().SetActive(_livesConfig->UseLivesSystem());
}

void LivesPresenter::UpdateCounter() {
  const auto level = _levelLoader->LoadedLevelInfo();
  // With no level or no record, the old text stays.
  if (!level || !level->LevelProgress()) return;
  _livesAmount->SetText(Format(_defaultLivesAmountText, level->LevelProgress()->Lives()));
}

void LivesPresenter::OnLivesAmountChanged(const LivesAmountChanged& signal) {
  UpdateCounter();
  // A gain or a delta of 0 changes only the number; a delta of -1 also plays the animation and the
  // sound.
  if (signal.Delta >= 0) return;
  _healthAnimator->SetTrigger(Damage);
  if (_enableSound) _audioService->PlaySfx(_healthChangeSound);
}

}  // namespace mornetta
