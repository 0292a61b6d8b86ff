/*
 * Derives the look of a board tile from its cell and the side of the board, and turns gestures on
 * it into signals. The `With...` setters return the tile so that they can be chained; size and
 * cell may come in either order, but the font size and `UpdateCellView` read what `WithCell`
 * stored. A drag hides the tile, and `CellViewDragMovedToBoard` for the same cell shows it again.
 */
#include "gameplay/views/cell_view.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/asset_store.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "gameplay/board/tile_signals.hpp"

namespace mornetta {
namespace {

// Level 1 gives 30 and level 2 gives 44. Level 0 would still give 16, so `Paint` has to leave out
// zero levels itself.
float ShadowLength(int level) { return 16 + 14 * static_cast<float>(level); }

// The marks keep their share of the tile at every board size. Measured on the smallest tile, of 120.
constexpr float kSmallestTile = 120;
constexpr Vec2 kPipSize{20, 16};
constexpr float kPipStep = 27;
constexpr float kPipsAboveBottom = 18;
// The mark sits in the corner, and the letters of a hinted tile drop a little below it: a tall letter at the end of
// the widest syllable would otherwise reach it.
constexpr float kHintMarkSize = 30;
constexpr Vec2 kHintMarkInset{0, 0};
constexpr float kHintedLettersDrop = 6;

}  // namespace

// The list need not be sorted, and the first entry wins if a side is listed twice.
int SizeForLevel(const std::vector<SizeConfig>& sizes, int levelSize, const std::string& message) {
  const auto found = std::ranges::find(sizes, levelSize, &SizeConfig::LevelSize);
  if (found == sizes.end()) throw ArgumentOutOfRangeException("_levelSize", message);
  return found->Size;
}

CellShadow::CellShadow()
    : _left(Assets().GetSprite("tiles/shadow_left")),
      _corner(Assets().GetSprite("tiles/shadow_corner")),
      _top(Assets().GetSprite("tiles/shadow_top")) {}

void CellShadow::Paint(Painter& painter) const {
  if (_levels == ShadowLevels{}) return;
  const Rect& tile = GetNode().LocalRect();
  const auto draw = [&](const Sprite& sprite, Vec2 size) {
    // All three pictures share the corner at the tile's least x and greatest y, and grow from
    // there.
    painter.Draw(DrawPicture{sprite, {tile.x, tile.Max().y - size.y, size.x, size.y}});
  };
  const auto [left, corner, top] = _levels;
  if (left > 0) draw(_left, {ShadowLength(left), tile.height});
  if (top > 0) draw(_top, {tile.width, ShadowLength(top)});
  // The corner shows only where it outreaches both sides: with left 1 and top 2, a corner of 2 is
  // skipped and one of 3 is drawn, 58 square.
  if (corner > std::max(left, top)) draw(_corner, Vec2(ShadowLength(corner)));
}

void CellView::SetDependencies(SignalBus& signalBus, const GameplayConfig& gameplayConfig) {
  _signalBus = signalBus;
  _gameplayConfig = gameplayConfig;
}

void CellView::Awake() {
  TileView::Awake();
  Own(_signalBus->Subscribe<CellViewDragMovedToBoard>([this](const CellViewDragMovedToBoard& signal) {
    // The signal reaches every subscribed tile, so each one checks for its own cell.
    if (signal.Cell == _cell) UpdateCellView(false);
  }));
}

// A size of 180 gives a scale of 1.5 and a hint mark of 45. The helpers called here accept a tile
// without a cell, and `WithCell` calls them again.
CellView& CellView::WithCellSize(int size) {
  GetNode().SetSize(Vec2(static_cast<float>(size)));
  const float scale = static_cast<float>(size) / kSmallestTile;
  _hintMark->GetNode().Place(Anchor::TopRight, kHintMarkInset * scale, Vec2(kHintMarkSize * scale));
  PlaceDepthMark();
  PlaceSyllable();
  return *this;
}

void CellView::PlaceSyllable() {
  // Both margins shift by the same amount, so the letters move without losing height: a hinted
  // tile of 180 drops them by 9, to margins of 11 and 9.
  const float drop = _cell && _cell->IsHighlighted() ? kHintedLettersDrop * GetNode().Size().x / kSmallestTile : 0;
  Insets margins = kSyllableMargins;
  margins.top += drop;
  margins.bottom -= drop;
  _syllablePresenter->GetNode().Stretch(margins);
}

// One pip for each tile beneath.
void CellView::PlaceDepthMark() {
  const int beneath = std::min(_cell ? _cell->Layer() : 0, kMostPips);
  const float scale = GetNode().Size().x / kSmallestTile;
  // The last pip has no gap after it, so 27 - 20 = 7 is taken off: one, two and three pips are 20,
  // 47 and 74 wide. With none the width is negative, but the mark is switched off.
  const Vec2 size{kPipStep * static_cast<float>(beneath) - (kPipStep - kPipSize.x), kPipSize.y};
  _depthMark->GetNode().Place(Anchor::Bottom, {0, kPipsAboveBottom * scale}, size * scale).SetActive(beneath > 0);
  if (beneath > 0) _depthMark->SetSprite(fmt::format("tiles/depth_{}", beneath));
}

CellView& CellView::WithSortingOrder(int order) {
  GetNode().SetSortingOrder(order);
  return *this;
}

CellView& CellView::WithCell(CellPtr cell, int levelSize) {
  SetCell(std::move(cell));
  _levelSize = levelSize;
  _syllablePresenter->SetText(Syllable());
  PlaceDepthMark();
  PlaceSyllable();
  ShowHintMark(*_hintMark, _cell->HighlightOrder());
  return *this;
}

CellView& CellView::WithFontSize() {
  // The lookup uses the side stored by `WithCell`, which must therefore run first.
  const int size = SizeForLevel(_gameplayConfig->CellFontSizes(), _levelSize, "Invalid level size for fonts config.");
  _syllablePresenter->SetFontSize(static_cast<float>(size));
  return *this;
}

float CellView::FontSize() const { return _syllablePresenter->FontSize(); }

void CellView::NameLiftedLookAhead() { _backdropPresenter->SetNext(_liftedShadow, _liftedShadowReach); }

CellView& CellView::UpdateCellView(bool needAnimation) {
  ShowCellBackground(true);
  SetOnBoardBackdropSprite();
  _syllablePresenter->SetColor(IsLocked() ? _disabledFontColor : _defaultFontColor);
  _depthMark->SetColor(_syllablePresenter->GetColor().WithAlpha(kPipAlpha));
  if (needAnimation) {
    _backdropPresenter->SetColor(_disabledBackdropColor);
    FadeBackdropToItsColor();
  } else if (_backdropPresenter->GetColor() != BackdropColor()) {
    // A fade still running would paint over the colour set next.
    KillTweens(*_backdropPresenter);
    _backdropPresenter->SetColor(BackdropColor());
  }
  return *this;
}

void CellView::ShowCellBackground(bool show) {
  // The cell must be updated first, because `CanBeTaken` below reads its visibility: a hidden tile
  // takes no touches.
  _cell->SetVisible(show);
  _cellContainer->SetActive(show);
  _syllablePresenter->GetNode().SetActive(show);
  if (show) _isDocked = false;
  // A locked tile must not take a tap away from a free one that it overlaps.
  _cellCollider->SetRaycastTarget(CanBeTaken());
}

void CellView::SetOnBoardBackdropSprite() {
  const auto [x, y] = _cell->Coords();
  const int last = _levelSize - 1;
  const bool isCorner = (x == 0 || x == last) && (y == 0 || y == last);
  // The index follows the order of `Backdrops`. On a board of side 5, (0,0) gives 1, (4,0) gives
  // 2, (0,4) gives 3, (4,4) gives 4, and other cells give 0.
  const int shape = isCorner ? 1 + (x == last ? 1 : 0) + (y == last ? 2 : 0) : 0;
  const Backdrops& free = _cell->IsHighlighted() ? _hintedBackdrops : _defaultBackdrops;
  _backdropPresenter->SetSprite((IsLocked() ? _disabledBackdrops : free)[shape]);
}

// Locked tiles are the darker the lower they lie, which keeps their layers apart.
Color CellView::BackdropColor() const {
  constexpr std::array kShades{Color::Rgb(0xA6BCBE), Color::Rgb(0xBED3D4), Color::Rgb(0xD8E9EA)};
  // The shade multiplies the hint colour, so a locked tile keeps its hint. A locked tile must lie
  // on layer 0, 1 or 2, as `at` throws beyond that.
  return HintColor(_cell->HighlightOrder()) * (IsLocked() ? kShades.at(_cell->Layer()) : Color::White());
}

void CellView::FadeBackdropToItsColor() {
  KillTweens(*_backdropPresenter);
  TweenColor(*_backdropPresenter, BackdropColor(), kHintFadeDuration);
}

void CellView::OnHighlightOrderChanged() {
  ShowHintMark(*_hintMark, _cell->HighlightOrder());
  PlaceSyllable();
  SetOnBoardBackdropSprite();
  // A removed hint loses its colour at once, together with its colourless backdrop; the fade below
  // then has nothing to change.
  if (!_cell->IsHighlighted()) _backdropPresenter->SetColor(BackdropColor());
  FadeBackdropToItsColor();
}

void CellView::OnPointerClick(const PointerEvent&) {
  if (AcceptsClick()) _signalBus->Fire(CellViewClicked{_cell, this, GetNode().WorldPosition()});
}

void CellView::OnBeginDrag(const PointerEvent&) {
  if (!_isDragAllowed || !CanBeTaken()) return;
  // Hidden before the signal goes out, so listeners already find the cell invisible.
  ShowCellBackground(false);
  _signalBus->Fire(CellViewDragStarted{_cell, this, GetNode().WorldPosition()});
}

void CellView::OnEndDrag(const PointerEvent&) {
  // `CanBeTaken` would not do here, since `OnBeginDrag` has hidden the cell.
  if (IsLocked()) return;
  // A drag that ends outside the dock sends two signals, the cancellation before the finish.
  if (!_isDocked) _signalBus->Fire<CellViewDragCancelled>();
  _signalBus->Fire<CellViewDragFinished>();
}

}  // namespace mornetta
