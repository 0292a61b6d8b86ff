#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/graphic.hpp"
#include "gameplay/board/board_model.hpp"
#include "gameplay/views/tile_view.hpp"

namespace mornetta {

class GameplayConfig;
struct SizeConfig;

// The entry for boards of that side; without one, an `ArgumentOutOfRangeException` with that message.
int SizeForLevel(const std::vector<SizeConfig>& sizes, int levelSize, const std::string& message);

// The shade that higher stacks to the left and above throw on a tile.
class CellShadow : public Graphic {
 public:
  CellShadow();

  const ShadowLevels& Levels() const { return _levels; }
  void DrawShadow(const ShadowLevels& levels) { Change(_levels, levels); }
  void Paint(Painter& painter) const override;

 private:
  Sprite _left;
  Sprite _corner;
  Sprite _top;
  ShadowLevels _levels{};
};

// A tile that lies on the board. While the player has it off the board it is hidden, and a `CellDragView` stands in.
class CellView : public TileView {
 public:
  void SetDependencies(SignalBus& signalBus, const GameplayConfig& gameplayConfig);

  CellView& WithCellSize(int size);
  CellView& WithSortingOrder(int order);
  CellView& WithCell(CellPtr cell, int levelSize);
  CellView& WithFontSize();
  // Shows the tile, free or locked; the animation is that of a tile just set free.
  CellView& UpdateCellView(bool needAnimation);

  int SortingOrder() const { return GetNode().SortingOrder().value_or(0); }
  float FontSize() const;
  void ShowCellBackground(bool show);
  void DrawShadow(const ShadowLevels& levels) { _cellShadow->DrawShadow(levels); }
  void RemoveCellShadow() { DrawShadow({}); }
  // Names ahead the shadow that it casts once lifted, which every tile of the board casts at one size.
  void NameLiftedLookAhead();
  // Whether its moving copy was dropped into the dock.
  bool IsDocked() const { return _isDocked; }
  void SetIsDocked(bool value) { _isDocked = value; }
  // Whether it is fixed in a place of its own. No rule of the game places a tile so.
  bool IsPlaced() const { return _isPlaced; }

  bool AcceptsClick() const override { return _isClickAllowed && CanBeTaken(); }
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  friend void BuildCellView(CellView& view);

  // The inner shape, then those of the board's top left, top right, bottom left and bottom right corners.
  using Backdrops = std::array<Sprite, 5>;

  void Awake() override;
  void OnHighlightOrderChanged() override;
  bool CanBeTaken() const { return _cell->IsFree() && _cell->IsVisible(); }
  void SetOnBoardBackdropSprite();
  void PlaceDepthMark();
  void PlaceSyllable();
  Color BackdropColor() const;
  void FadeBackdropToItsColor();

  Ref<Node> _cellContainer;
  Ref<CellShadow> _cellShadow;
  Ref<Image> _backdropPresenter;
  Ref<Text> _syllablePresenter;
  Ref<HitBox> _cellCollider;
  Ref<Image> _depthMark;
  Ref<Image> _hintMark;
  static constexpr int kMostPips = 3;
  static constexpr float kPipAlpha = 0.6F;
  Backdrops _defaultBackdrops;
  Backdrops _disabledBackdrops;
  Backdrops _hintedBackdrops;  // colourless, so that a tint comes out true
  Color _disabledBackdropColor;
  Color _defaultFontColor;
  Color _disabledFontColor;
  Sprite _liftedShadow;
  Insets _liftedShadowReach;  // from its backdrop's rectangle

  Injected<const GameplayConfig> _gameplayConfig;
  int _levelSize = 0;
  bool _isDocked = false;
  bool _isPlaced = false;
};

void BuildCellView(CellView& view);

}  // namespace mornetta
