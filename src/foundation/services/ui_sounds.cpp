/*
 * Ties a control's click or change event to its sound. Start checks that a clip is assigned and
 * only then lets the subclass subscribe.
 */
#include "foundation/services/ui_sounds.hpp"

#include "engine/core/console.hpp"
#include "foundation/services/audio_service.hpp"

namespace mornetta {

void UIBehaviourSoundBase::PlaySfx() { audioService->PlayUiSfx(sfx); }

void UIBehaviourSoundBase::Start() {
  if (!sfx.Id().empty()) return AddListener();
  Console::LogWarning(GetNode().Name() + " - Button click sfx is not assigned.");
  // With no clip there is nothing to play, so the component takes itself off the node.
  Remove();
}

void UIButtonSound::AddListener() { Own(component->Clicked.Subscribe(this, &UIButtonSound::PlaySfx)); }

void UISwitcherSound::AddListener() { Own(component->onValueChanged.Subscribe(this, &UISwitcherSound::PlaySfx)); }

void UIToggleSound::AddListener() {
  Own(component->ValueChanged.Subscribe([this](bool isOn) {
    if ((isOn && _playOnToggleOn) || _playOnToggleOff) PlaySfx();
  }));
}

}  // namespace mornetta
