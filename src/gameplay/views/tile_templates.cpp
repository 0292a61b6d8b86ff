/*
 * Builds the node trees of the board tile and of the moving tile, and fills the private references
 * and pictures that their methods use. Children are added from back to front, so the order of the
 * calls decides what covers what. Marks and overlays start hidden, and are switched on later by
 * the tile's own state. The last two functions name or fetch docked pictures ahead of use, with
 * the same names as the builders.
 */
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/asset_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/ui/kit/theme.hpp"
#include "gameplay/views/cell_drag_view.hpp"
#include "gameplay/views/cell_view.hpp"
#include "gameplay/views/play_area.hpp"

namespace mornetta {
namespace {

// A tile's picture reaches below its square: that part is its thickness and its shadow.
constexpr Insets kPictureMargins{.bottom = -12};
// Around a lifted tile's square, reaching furthest below, as it is lit from above.
constexpr Insets kLiftedShadowMargins{.left = -18, .right = -30, .top = -8, .bottom = -50};
// Keeps the shadow of neighbouring stacks on the tile's face, clear of the thickness along the
// bottom.
constexpr Insets kFaceMargins{.left = 3, .right = 3, .top = 2, .bottom = 12};
constexpr Color kInk = Color::Rgb(0x38200C);
constexpr float kDockedFontSize = 56;
constexpr Color kGuessedColor = Color::Rgb(0x9CEF8F);
// Deep enough for white letters, so that a wrong word differs from a right one, and from every hint, in lightness.
constexpr Color kMistakenColor = Color::Rgb(0xC93A32);
// These are full asset names, whereas the backdrop names below get their "tiles/" from
// `TileSprite`.
constexpr std::string_view kGuessedSign = "tiles/right_sign";
constexpr std::string_view kMistakenSign = "tiles/wrong_sign";
// The docked tile's picture, and the one that is tinted for a word guessed or mistaken.
constexpr const char* kDockedBackdrop = "free";
constexpr const char* kTintedBackdrop = "plain";

Sprite TileSprite(const std::string& name) { return Assets().GetSprite("tiles/" + name); }

Sprite DockedBackdrop(const std::string& name, CellDragView::DockedPlace place) {
  using enum CellDragView::DockedPlace;
  // For "free", the first place gives "free_e", the last "free_w" and a middle one plain "free".
  return TileSprite(name + (place == First ? "_e" : place == Last ? "_w" : ""));
}

Image& AddPicture(Node& parent, std::string name, const std::string& sprite, Color color = {}) {
  return parent.AddChild(std::move(name)).Stretch(kPictureMargins).Add<Image>(TileSprite(sprite), color);
}

Image& AddOverlay(Node& parent, std::string name, Color color = {}) {
  // The colourless picture lets the overlay's colour come out unchanged.
  Image& overlay = AddPicture(parent, std::move(name), "plain", color);
  overlay.GetNode().SetActive(false);
  return overlay;
}

// The text starts empty. On a board tile the default font size lasts until `WithFontSize` replaces
// it.
Text& AddSyllable(Node& parent, float fontSize = kDockedFontSize) {
  Node& node = parent.AddChild("Syllable").Stretch(kSyllableMargins);
  // The widest syllable shrinks, but no further than any text may.
  return node.Add<Text>("", fontSize, kInk).SetWrap(false).SetMinFontSize(Theme::kSmallestTextSize);
}

// The image has no picture yet; `ShowHintMark` sets one whenever it switches the mark on.
Image& AddHintMark(Node& parent) {
  Image& mark = parent.AddChild("Hint Mark").Place(Anchor::TopRight, {-4, -4}, Vec2(36)).Add<Image>();
  mark.GetNode().SetActive(false);
  return mark;
}

// In the corner facing the hint mark, and as large.
Image& AddSign(Node& parent, std::string name, std::string_view icon) {
  Image& sign = parent.AddChild(std::move(name)).Place(Anchor::TopLeft, {4, -4}, Vec2(36)).Add<Image>(icon);
  sign.GetNode().SetActive(false);
  return sign;
}

// `TileView::Awake` shows this number in the editor and hides it elsewhere.
Text& AddLayerNumber(Node& parent) {
  return parent.AddChild("Layer Number").Place(Anchor::TopLeft, {10, -4}, {30, 36}).Add<Text>("", 26, Theme::kDeepRed);
}

}  // namespace

// The tile must be built before it wakes, because `TileView::Awake` already uses `_layerNumber`.
void BuildCellView(CellView& view) {
  // The hit box sits on the root, which stays active while `ShowCellBackground` hides the
  // container during a drag.
  view._cellCollider = view.GetNode().Add<HitBox>();
  Node& container = view.GetNode().AddChild("Container").Stretch();
  view._cellContainer = container;
  view._backdropPresenter = AddPicture(container, "Backdrop", "free");
  view._ping = AddOverlay(container, "Ping");
  view._cellShadow = container.AddChild("Shadow").Stretch(kFaceMargins).Add<CellShadow>();
  // A child of the root, added after the container, so the letters lie over the shadow and the
  // marks. For the same reason `ShowCellBackground` has to switch them separately.
  view._syllablePresenter = AddSyllable(view.GetNode());
  // The depth and hint marks get no place here, as theirs depends on the tile's size;
  // `WithCellSize` sets it.
  view._depthMark = container.AddChild("Depth").Add<Image>();
  view._hintMark = container.AddChild("Hint Mark").Add<Image>();
  view._hintMark->GetNode().SetActive(false);
  view._layerNumber = AddLayerNumber(container);

  // The order of the suffixes must match the index worked out in `SetOnBoardBackdropSprite`: shape
  // 2, the top right corner, takes "free_sw". The index advances only in the last assignment, so
  // all three sets stay in step.
  for (std::size_t shape = 0; const std::string suffix : {"", "_se", "_sw", "_ne", "_nw"}) {
    view._defaultBackdrops[shape] = TileSprite("free" + suffix);
    view._hintedBackdrops[shape] = TileSprite("plain" + suffix);
    view._disabledBackdrops[shape++] = TileSprite("locked" + suffix);
  }
  // The same picture and margins as the shadow in `BuildCellDragView`; change them together, or
  // the look-ahead names a shadow that is not the one shown.
  view._liftedShadow = Assets().GetSprite("ui/shadow");
  const auto& [left, right, top, bottom] = kLiftedShadowMargins;
  // The margins are measured from the tile's square, but the reach from its backdrop, which
  // already extends 12 below. The bottom becomes -50 + 12 = -38, and the other sides stay as they
  // are.
  view._liftedShadowReach = {.left = left - kPictureMargins.left,
                             .right = right - kPictureMargins.right,
                             .top = top - kPictureMargins.top,
                             .bottom = bottom - kPictureMargins.bottom};
  view._disabledBackdropColor = Color::Rgb(0x86AEBE);
  view._defaultFontColor = kInk;
  view._disabledFontColor = Color::Rgb(0x06232A);
}

void BuildCellDragView(CellDragView& view) {
  Node& root = view.GetNode().SetSize(PlayArea::kDockedTileSize);
  root.Add<HitBox>();
  view._canvasGroup = root.Add<CanvasGroup>();

  // Unlike "Docked", this node is not stretched over the root, so the docked size does not dictate
  // its own.
  Node& dragged = root.AddChild("Dragged");
  view._draggedLook = dragged;
  dragged.AddChild("Shadow").Stretch(kLiftedShadowMargins).Add<Image>("ui/shadow", Theme::kShadow);
  view._draggedBackdropPresenter = AddPicture(dragged, "Backdrop", "free");
  view._draggedSyllablePresenter = AddSyllable(dragged);

  Node& docked = root.AddChild("Docked").Stretch();
  view._dockedLook = docked;
  view._dockedBackdropPresenter = AddPicture(docked, "Backdrop", "free");
  // Both tints come after the docked backdrop and before the letters, so they cover the one and
  // leave the other readable.
  view._guessedBackdropPresenter = AddOverlay(docked, "Guessed", kGuessedColor);
  view._mistakenBackdropPresenter = AddOverlay(docked, "Mistaken", kMistakenColor);
  view._ping = AddOverlay(docked, "Ping");
  view._dockedSyllablePresenter = AddSyllable(docked);
  view._dockedHintMark = AddHintMark(docked);
  view._draggedHintMark = AddHintMark(dragged);
  // Right and wrong differ in their light and in a sign, not only in their hue.
  view._guessedSign = AddSign(docked, "Guessed Sign", kGuessedSign);
  view._mistakenSign = AddSign(docked, "Mistaken Sign", kMistakenSign);
  view._layerNumber = AddLayerNumber(docked);

  using enum CellDragView::DockedPlace;
  for (const auto& [shapes, name] :
       {std::pair(&view._dockedBackdrops, kDockedBackdrop), {&view._tintedBackdrops, kTintedBackdrop}}) {
    *shapes = {DockedBackdrop(name, First), DockedBackdrop(name, Middle), DockedBackdrop(name, Last)};
  }
  view._pickupSfx = Sounds::kTilePickup;
  view._putBackSfx = Sounds::kTilePutBack;
  view._placeSfx = Sounds::kTilePlace;
}

void NameDockedLookAhead(Image& socket, int position, int slots) {
  // Positions count from 1 here, so the last one equals the number of slots. The margins are those
  // of `AddPicture`, so the named picture covers the area that the docked one will.
  socket.SetNext(DockedBackdrop(kDockedBackdrop, CellDragView::PlaceAt(position, position == slots)), kPictureMargins);
}

void ReadCarriedTilePictures() {
  // The sprites returned are dropped; the calls only ask the store for the two signs and the six
  // docked backdrops. A new sign or backdrop name for the docked tile belongs in these lists too.
  for (const std::string_view sign : {kGuessedSign, kMistakenSign}) Assets().GetSprite(sign);
  using enum CellDragView::DockedPlace;
  for (const char* name : {kDockedBackdrop, kTintedBackdrop}) {
    for (const auto place : {First, Middle, Last}) DockedBackdrop(name, place);
  }
}

}  // namespace mornetta
