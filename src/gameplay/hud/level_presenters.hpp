/*
 * Declares the two HUD components for the level's name and its lives, and the functions that give
 * their boxes. Each component holds references to scene nodes beside injected services, and both
 * must be filled in before the scene starts it.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/services/audio_clips.hpp"

namespace mornetta {

class Animator;
class Box;
class EnergyConfig;
class IAudioService;
class ICurrentEventTitle;
class ILocalizationService;
class Image;
class LevelLoader;
class LivesConfig;
class SignalBus;
class Text;
struct LivesAmountChanged;

// Names the level in play. Where cheats are allowed, a tap on it wins the level.
class LevelNumberPresenter final : public Component, public IPointerClickHandler {
 public:
  void SetDependencies(SignalBus& signalBus, const LevelLoader& levelLoader,
                       const ILocalizationService& localizationService, const ICurrentEventTitle& periodicEventService,
                       const EnergyConfig& energyConfig);

  void UpdateVisuals();
  bool AcceptsClick() const override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Needs friendship to reach the private references, icons and text keys, for which there is no
  // setter.
  friend Box LevelLabel();

  void Start() override;
  // Without an icon the image is hidden and the text takes the whole width and may wrap.
  void Show(std::string text, std::string_view icon = {});

  Ref<Text> _textPresenter;
  Ref<Image> _levelIcon;
  std::string _hardLevelIcon;
  std::string _rareLevelIcon;
  std::string _levelTextKey;
  std::string _levelHardTextKey;
  std::string _levelRareTextKey;
  Injected<SignalBus> _signalBus;
  Injected<const LevelLoader> _levelLoader;
  Injected<const ILocalizationService> _localizationService;
  Injected<const ICurrentEventTitle> _periodicEventService;
  Injected<const EnergyConfig> _energyConfig;
};

class LivesPresenter final : public Component {
 public:
  // The trigger's name in the animator; the two must match for a loss of life to be seen.
  static constexpr const char* Damage = "Damage";

  void SetDependencies(SignalBus& signalBus, const LevelLoader& levelLoader, const LivesConfig& livesConfig,
                       IAudioService& audioService);

  void UpdateCounter();

 private:
  friend Box LivesDisplay();

  void Awake() override;
  // Runs after `Awake`, which has kept the pattern that the counter is formatted from.
  void Start() override { UpdateCounter(); }
  void OnLivesAmountChanged(const LivesAmountChanged& signal);

  Ref<Text> _livesAmount;
  Ref<Animator> _healthAnimator;
  // Silences only the sound; the animation plays regardless.
  bool _enableSound = true;
  AudioClipReference _healthChangeSound;
  // The label's first text, used as a format whose argument is the number of lives.
  std::string _defaultLivesAmountText;
  Injected<SignalBus> _signalBus;
  Injected<const LevelLoader> _levelLoader;
  Injected<const LivesConfig> _livesConfig;
  Injected<IAudioService> _audioService;
};

// For templates.
Box LevelLabel();
Box LivesDisplay();

}  // namespace mornetta
