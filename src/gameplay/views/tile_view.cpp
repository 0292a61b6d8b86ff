#include "gameplay/views/tile_view.hpp"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/application.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/signals/cheat_signals.hpp"
#include "foundation/signals/tutorial_signals.hpp"

namespace mornetta {
namespace {

// Chosen so that each stays apart from the others, from a plain tile and from a locked one under each kind of colour
// blindness, and each is light enough for dark letters. A pink or a sky blue would turn the grey of a locked tile.
constexpr std::array kHintColors{Color::White(), Color::Rgb(0xE2BB33), Color::Rgb(0xB088F8), Color::Rgb(0xE87C64)};
constexpr Color kPingColor{0, 1, 0, 0.6F};
constexpr Seconds kPingDuration = 1.5s;

// All the tiles of a stack share the answer.
bool Allows(const auto& signal, const Cell& cell) {
  return signal.IsAllowedAll || std::ranges::count(signal.Coords, cell.Coords()) > 0;
}

}  // namespace

Color HintColor(int hintOrder) {
  if (hintOrder < 0 || hintOrder >= std::ssize(kHintColors))
    throw Exception("Incorrect highlight order when using hint");
  return kHintColors[hintOrder];
}

void ShowHintMark(Image& mark, int hintOrder) {
  HintColor(hintOrder);
  mark.GetNode().SetActive(hintOrder > 0);
  if (hintOrder > 0) mark.SetSprite(fmt::format("tiles/hint_{}", hintOrder));
}

void TileView::Awake() {
  _layerNumber->GetNode().SetActive(Application().IsEditor());
  Own(_signalBus->Subscribe<CellViewClickAllowed>(
      [this](const CellViewClickAllowed& signal) { _isClickAllowed = Allows(signal, *_cell); }));
  Own(_signalBus->Subscribe<CellViewDragAllowed>(
      [this](const CellViewDragAllowed& signal) { _isDragAllowed = Allows(signal, *_cell); }));
  Own(_signalBus->Subscribe<PingSyllablesForWord>([this](const PingSyllablesForWord& signal) {
    if (!IsLocked() && signal.Fits(Syllable().ToString())) Ping();
  }));
}

void TileView::SetCell(CellPtr cell) {
  _cell = std::move(cell);
  _layerNumber->SetText(std::to_string(_cell->Layer()));
  _highlighting = _cell->HighlightOrderChanged.Subscribe(this, &TileView::OnHighlightOrderChanged);
}

void TileView::Ping() {
  KillTweens(*_ping);
  _ping->GetNode().SetActive(true);
  TweenColor(*_ping, kPingColor.WithAlpha(0), kPingDuration).From(kPingColor).OnComplete([this] {
    _ping->GetNode().SetActive(false);
  });
}

}  // namespace mornetta
