#pragma once

#include <string>

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/event_system.hpp"

namespace mornetta {

class BoosterConfig;
class BoosterService;
class CanvasGroup;
class Image;
class SignalBus;
class Text;
class UiControlsService;
class Word;
struct BoosterTutorialHandRequested;

// A row of the clue list.
class ClueRow : public Component {
 public:
  static constexpr Seconds ShrinkDuration = 0.2s;

  // Makes room for itself, then fades in.
  void Show();

 protected:
  void Awake() override;

  Ref<CanvasGroup> _canvasGroup;
  Vec2 _initialSize{0};
  Tween _showing;
};

// The clue of one offered word.
class CluePresenter : public ClueRow, public IPointerClickHandler {
 public:
  void SetDependencies(SignalBus& signalBus, const BoosterConfig& boosterConfig, BoosterService& boosterService,
                       UiControlsService& uiControlsService);

  void SetWord(const Word& word);
  void SetHintOrder(int hintOrder);
  // For a row that appears while the magnifier waits for a clue.
  void SetClueSelectable(bool clueSelectable);
  // Its word was found, or its clue is withdrawn. The row is destroyed at the end.
  Tween Vanish(bool guessed);

  bool AcceptsClick() const override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  friend void BuildCluePresenter(CluePresenter& presenter);

  void Awake() override;
  void OnOpenCluesChoiceArea() { ShowSelectable(true); }
  void OnCloseCluesChoiceArea() { ShowSelectable(false); }
  void OnBoosterTutorialStepRequested(const BoosterTutorialHandRequested& signal);
  void ShowSelectable(bool selectable);
  bool CheckTutorialHandNeeded(const BoosterTutorialHandRequested& signal) const;
  bool IsMagnifierTutorialDue() const;

  Ref<Text> _textComponent;
  Ref<Image> _checkmark;
  Color _guessedColor;
  Ref<Image> _hintBackdrop;
  Ref<Image> _hintMark;
  Ref<Node> _hintSelectBackdrop;
  Ref<Node> _boosterTutorialHand;

  Injected<SignalBus> _signalBus;
  Injected<const BoosterConfig> _boosterConfig;
  Injected<BoosterService> _boosterService;
  Injected<UiControlsService> _uiControlsService;
  std::string _consoleHint;
  bool _isSelectable = false;
  Tween _becomingSelectable;
};

// The button under the clues that buys one more.
class AddCluePresenter : public ClueRow {
 public:
  void Setup(int addCluePrice);

  Event<> OnAddClueClick;

 private:
  friend void BuildAddCluePresenter(AddCluePresenter& presenter);

  Ref<Text> _price;
};

void BuildCluePresenter(CluePresenter& presenter);
void BuildAddCluePresenter(AddCluePresenter& presenter);

}  // namespace mornetta
