/*
 * Runs the rows of the clue list: how they open, show a hint colour, become selectable for the
 * magnifier, take a tap and vanish. A clue row learns from signals when a clue is to be chosen and
 * when the tutorial hand should appear. It answers a tap with signals of its own and does not use
 * the booster itself.
 */
#include "gameplay/dock/clue_presenters.hpp"

#include "engine/signals/signal_bus.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/cheat_signals.hpp"
#include "foundation/util/project_utils.hpp"
#include "gameplay/boosters/booster_service.hpp"
#include "gameplay/levels/word.hpp"
#include "gameplay/views/tile_view.hpp"
#include "gameplay/views/ui_controls.hpp"

namespace mornetta {
namespace {

constexpr Seconds kVanishStep = 0.25s;
// The magnifier's introduction points at its button, then at a clue.
constexpr int kClueTutorialStep = 2;

}  // namespace

void ClueRow::Awake() {
  _canvasGroup = GetNode().Require<CanvasGroup>();
  // Taken before any animation, because Show and Vanish change the size and need the full one to
  // work from.
  _initialSize = GetNode().SizeDelta();
}

void ClueRow::Show() {
  GetNode().SetActive(true);
  _canvasGroup->SetAlpha(0);
  _showing.Kill();
  // The row opens from zero height in 0.2 s while still transparent, and its content fades in over
  // the next 0.2 s.
  _showing = Sequence(*this)
                 .Append(TweenSizeDelta(GetNode(), _initialSize, ShrinkDuration).From({_initialSize.x, 0}))
                 .Append(TweenAlpha(*_canvasGroup, 1, ShrinkDuration));
}

void CluePresenter::SetDependencies(SignalBus& signalBus, const BoosterConfig& boosterConfig,
                                    BoosterService& boosterService, UiControlsService& uiControlsService) {
  _signalBus = signalBus;
  _boosterConfig = boosterConfig;
  _boosterService = boosterService;
  _uiControlsService = uiControlsService;
}

void CluePresenter::Awake() {
  // This override replaces the base one, which alone sets _canvasGroup and _initialSize.
  ClueRow::Awake();
  Own(_signalBus->Subscribe<OpenCluesChoiceArea>(this, &CluePresenter::OnOpenCluesChoiceArea));
  Own(_signalBus->Subscribe<CloseCluesChoiceArea>(this, &CluePresenter::OnCloseCluesChoiceArea));
  Own(_signalBus->Subscribe<BoosterTutorialHandRequested>(this, &CluePresenter::OnBoosterTutorialStepRequested));
}

void CluePresenter::OnBoosterTutorialStepRequested(const BoosterTutorialHandRequested& signal) {
  if (CheckTutorialHandNeeded(signal)) _boosterTutorialHand->SetActive(true);
}

void CluePresenter::SetWord(const Word& word) {
  _textComponent->SetText(word.Clue());
  _consoleHint = word.GetSyllablesWord();
}

void CluePresenter::SetHintOrder(int hintOrder) {
  // An order of zero or less means that there is no hint to mark.
  if (hintOrder <= 0 || !_boosterConfig->EnableMultipleBoostersSystem()) return;
  _hintBackdrop->GetNode().SetActive(true);
  ShowHintMark(*_hintMark, hintOrder);
  KillTweens(*_hintBackdrop);
  TweenColor(*_hintBackdrop, HintColor(hintOrder), kHintFadeDuration);
}

void CluePresenter::SetClueSelectable(bool clueSelectable) {
  if (!clueSelectable) return;
  // Waits the 0.2 s that Show takes to open the row, so that the highlight does not appear on a
  // row with no height.
  _becomingSelectable = Sequence(*this).AppendInterval(ShrinkDuration).OnComplete([this] { ShowSelectable(true); });
}

void CluePresenter::ShowSelectable(bool selectable) {
  // If the choice closes during that wait, the pending callback would otherwise make the row
  // selectable again.
  _becomingSelectable.Kill();
  _isSelectable = selectable;
  _hintSelectBackdrop->SetActive(selectable);
}

Tween CluePresenter::Vanish(bool guessed) {
  // Brings the opening animation to its end first, since it drives the same alpha and size as the
  // steps below.
  _showing.Complete();
  // The row stays on screen for a while yet, but must not take another tap.
  _canvasGroup->SetBlocksRaycasts(false);
  const Sequence sequence(*this);
  if (guessed) {
    // A colour tween from SetHintOrder may still be running on this image and would work against
    // the fade.
    KillTweens(*_hintBackdrop);
    // A guessed word takes 1.2 s to go: 0.25 s each for the backdrop, the checkmark with the text
    // colour, a pause and the fade, then 0.2 s to close up. A withdrawn clue takes only 0.45 s.
    sequence.Append(TweenAlpha(*_hintBackdrop, 0, kVanishStep))
        .AppendCallback([this] { _checkmark->GetNode().SetActive(true); })
        .Append(TweenAlpha(*_checkmark, 1, kVanishStep).From(0))
        .Join(TweenColor(*_textComponent, _guessedColor, kVanishStep))
        .AppendInterval(kVanishStep)
        .Append(TweenAlpha(*_canvasGroup, 0, kVanishStep))
        .Append(TweenSizeDelta(GetNode(), {_initialSize.x, 0}, ShrinkDuration));
  } else {
    sequence.Append(TweenAlpha(*_canvasGroup, 0, kVanishStep)).Append(TweenScale(GetNode(), {1, 0}, ShrinkDuration));
  }
  return sequence.OnComplete([this] { GetNode().Destroy(); });
}

bool CluePresenter::CheckTutorialHandNeeded(const BoosterTutorialHandRequested& signal) const {
  // Each row hears the request, so the sibling index limits the hand to the first one.
  return signal.BoosterName == BoosterName::magnifier && signal.Step == kClueTutorialStep &&
         GetNode().SiblingIndex() == 0;
}

bool CluePresenter::IsMagnifierTutorialDue() const {
  return _boosterService->IsIntroductionDue(BoosterName::magnifier);
}

bool CluePresenter::AcceptsClick() const {
  // The hand has to be tested first. The introduction is still due until this very tap completes
  // it, so the line below would refuse the tap.
  if (_boosterTutorialHand->IsActiveSelf()) return true;
  return (_isSelectable || ProjectUtils::CanCheat()) && !IsMagnifierTutorialDue();
}

void CluePresenter::OnPointerClick(const PointerEvent&) {
  if (!AcceptsClick()) return;
  if (_boosterTutorialHand->IsActiveSelf()) {
    // One tap can do up to three things: finish the tutorial step, choose this clue for the
    // magnifier, and ping the word's syllables where cheats are allowed. The conditions are
    // independent of one another.
    _boosterTutorialHand->SetActive(false);
    _uiControlsService->Apply(UiActionType::Initialize);
    _signalBus->Fire(BoosterTutorialHandCompleted{BoosterName::magnifier, kClueTutorialStep});
  }
  if (_isSelectable) _signalBus->Fire(BoosterMagnifierClueSelected{_textComponent->GetText()});
  if (ProjectUtils::CanCheat()) _signalBus->Fire(PingSyllablesForWord(_consoleHint));
}

void AddCluePresenter::Setup(int addCluePrice) { _price->SetText(std::to_string(addCluePrice)); }

}  // namespace mornetta
