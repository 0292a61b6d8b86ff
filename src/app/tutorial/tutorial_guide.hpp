#pragma once

#include "engine/scene/node.hpp"
#include "foundation/util/coords.hpp"

namespace mornetta {

class Board;
class CanvasGroup;
class Dock;
class HandGesture;

// What one step of the tutorial looks like: it keeps a mark and a hand on the thing that the step is about.
class TutorialGuide final : public Component {
 public:
  enum class Subject { Nothing, FirstClue, Tile, SubmitButton, HintButton };

  struct Parts {
    Ref<CanvasGroup> content;
    // Keeps touches away while the last word is still being cleared.
    Ref<Node> shield;
    // Either may be missing.
    Ref<Node> mark;
    Ref<HandGesture> hand;
    bool dragsToDock = false;
  };

  TutorialGuide(Subject subject, Coords tile, Parts parts) : _subject(subject), _tile(tile), _parts(std::move(parts)) {}

  void SetDependencies(const Board& board, const Dock& dock);

  // The level or the configuration has no such tile or button, so the step cannot be done.
  Event<> SubjectMissing;

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void Reveal();
  void PlayGesture();
  Node* FindSubject() const;

  Subject _subject;
  Coords _tile;
  Parts _parts;
  Ref<Node> _target;
  Injected<const Board> _board;
  Injected<const Dock> _dock;
};

}  // namespace mornetta
