#pragma once

#include "engine/core/time.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/event_system.hpp"
#include "gameplay/board/cell.hpp"

namespace mornetta {

class Image;
class SignalBus;
class Text;

// The colour that hint order 1, 2 or 3 lays on a tile and on its clue; white, which changes nothing, for 0.
Color HintColor(int hintOrder);
// How long a tile and its clue take to change into their hint colour.
inline constexpr Seconds kHintFadeDuration = 1s;
// The numbered mark that goes with the colour, for those who cannot tell the colours apart; hidden for 0.
void ShowHintMark(Image& mark, int hintOrder);
// Where a tile's letters lie within it: clear of its thickness at the bottom.
inline constexpr Insets kSyllableMargins{.left = 7, .right = 7, .top = 2, .bottom = 18};

// What a tile on the board and a moving tile share: the cell, the tutorial's gesture switches and the developer's ping.
class TileView : public Component, public IPointerClickHandler, public IDragHandler {
 public:
  const CellPtr& GetCell() const { return _cell; }
  const mornetta::Syllable& Syllable() const { return _cell->Syllable(); }
  bool IsLocked() const { return _cell->IsLocked(); }

 protected:
  void Awake() override;
  void SetCell(CellPtr cell);
  virtual void OnHighlightOrderChanged() = 0;

  Injected<SignalBus> _signalBus;
  Ref<Image> _ping;
  Ref<Text> _layerNumber;
  CellPtr _cell;
  bool _isClickAllowed = true;
  bool _isDragAllowed = true;

 private:
  void Ping();

  Subscription _highlighting;
};

}  // namespace mornetta
