/*
 * Builds the node trees of the two kinds of clue row and of the dock, and fills the private fields
 * their components work with. BuildDock stores prototypes made from the row builders, and the dock
 * instantiates them as words are issued. It must run before Dock::Awake, which collects the slots
 * just once. Sockets and slots are separate children, so the picture of the tray does not depend
 * on the order of the slots.
 */
#include "engine/ui/layout.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "gameplay/dock/clue_presenters.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/dock/drag_and_drop.hpp"
#include "gameplay/levels/level_info.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_drag_view.hpp"
#include "gameplay/views/dock_slot.hpp"
#include "gameplay/views/play_area.hpp"

namespace mornetta {
namespace {

constexpr Vec2 kRowSize{PlayArea::kWidth - 2 * PlayArea::kMargin, PlayArea::kClueRowHeight};

Node& PrepareRow(ClueRow& row) {
  row.GetNode().Add<CanvasGroup>();
  return row.GetNode().SetSize(kRowSize);
}

// A positive outset becomes a negative inset: with 4 the plate reaches 4 units past the card on
// each side, and with 0 it fills the card exactly.
Image& AddPlate(Node& card, std::string name, std::string_view sprite, Color color, float outset = 0) {
  return card.AddChild(std::move(name)).Stretch(Insets::All(-outset)).Add<Image>(sprite, color);
}

}  // namespace

void BuildCluePresenter(CluePresenter& presenter) {
  Node& root = PrepareRow(presenter);
  root.Add<HitBox>();
  // The card is 10 units lower than its row, which keeps neighbouring cards apart.
  Node& card = root.AddChild("Card").SetSize(kRowSize - Vec2(0, 10));

  AddPlate(card, "Paper", "ui/rounded", Color::Rgb(0xF3FAF6));
  // Transparent and inactive at first, so a clue without a hint shows the plain paper.
  presenter._hintBackdrop = AddPlate(card, "Hint Backdrop", "ui/rounded", Color::White().WithAlpha(0));
  presenter._hintBackdrop->GetNode().SetActive(false);
  presenter._hintMark = card.AddChild("Hint Mark").Place(Anchor::Left, {16, 0}, Vec2(56)).Add<Image>();
  presenter._hintMark->GetNode().SetActive(false);
  presenter._hintSelectBackdrop =
      AddPlate(card, "Select Frame", "ui/rounded_outline", Theme::kGold, 4).GetNode().SetActive(false);

  // The text leaves 76 units free at either end, where the hint mark and the checkmark sit.
  presenter._textComponent = card.AddChild("Clue Text")
                                 .Stretch({.left = 76, .right = 76, .top = 10, .bottom = 10})
                                 .Add<Text>("", 44, Color::Rgb(0x082A31))
                                 .SetMinFontSize(Theme::kSmallestTextSize);
  presenter._guessedColor = Theme::kGreen;
  Node& checkmark = card.AddChild("Checkmark").Place(Anchor::Right, {-12, 0}, {68, 68}).SetActive(false);
  presenter._checkmark = checkmark.Add<Image>("icons/check", Theme::kGreen);

  // Lies along the clue in the room that its text leaves at the end, pointing in: hanging below, it would cover the
  // next clue's words, and above lie the bars of the screen, which are drawn over it.
  presenter._boosterTutorialHand = PointingHand().In(card).At(Anchor::Right, {-74, -14}).Hidden();
  presenter._boosterTutorialHand->SetSortingOrder(2).SetRotation(90).SetScale(0.5F);
}

void BuildAddCluePresenter(AddCluePresenter& presenter) {
  auto button = ButtonWidget("OnTryAddClue", "add_clue", ButtonStyle::Teal).WithPrice().Sized({680, 120});
  button.In(PrepareRow(presenter)).At(Anchor::Center, {0, -6});
  // The button sits inside the presenter's own row, so the captured reference lasts as long as the
  // button does. The dock subscribes to the event after it has made the row.
  button.WithIcon("icons/clue_add", 68).OnClick([&presenter] { presenter.OnAddClueClick.Raise(); });
  presenter._price = button.Price();
}

void BuildDragContainer(DragContainer& container, Dock& dock) {
  // The container asks the dock for a vacant slot when a board cell is tapped.
  container._dock = dock;
  container._cellDragViewPrototype = Prototype<CellDragView>("Tile", BuildCellDragView);
  ReadCarriedTilePictures();
}

void BuildDock(Dock& dock, Board& board, Node& cluesContainer, DropReceiver& dropReceiver,
               DragContainer& dragContainer) {
  dock._board = board;
  dock._cluesContainer = cluesContainer;
  dock._dropReceiver = dropReceiver;
  dock._dragContainer = dragContainer;
  dock._cluePresenterPrototype = Prototype<CluePresenter>("Clue", BuildCluePresenter);
  dock._addCluePresenterPrototype = Prototype<AddCluePresenter>("Add Clue", BuildAddCluePresenter);

  // The sockets belong to the tray, so they stand still while the slots close up and change places.
  Node& root = dock.GetNode();
  Node& tray = root.AddChild("Tray").Stretch();
  // Left out of the root's row layout, or the tray would take up a place beside the slots.
  tray.Add<LayoutElement>().SetIgnored();
  tray.Add<Image>("tiles/tray");
  tray.Add<RowLayout>();

  // Each slot is wider than its tile by the overlap, and the row spacing takes the same amount
  // back. For a tile width of 100 a slot is 114 wide and the next starts 100 further on; collapsed
  // to 14, it takes no room at all.
  const Vec2 slotSize = PlayArea::kDockedTileSize + Vec2(Dock::kCollapsedSlotWidth, 0);
  // The overlaps cancel out except at the last slot: 7 slots of 114 less 6 overlaps of 14 make
  // 714, which is 7 * 100 + 14.
  const float rowWidth = PlayArea::kDockedTileSize.x * LevelLimits::kDockSlots + Dock::kCollapsedSlotWidth;
  root.Add<RowLayout>(-Dock::kCollapsedSlotWidth, Anchor::Left)
      .SetPadding({.left = (kRowSize.x - rowWidth) / 2, .bottom = 8});
  for (int slot = 0; slot < LevelLimits::kDockSlots; ++slot) {
    auto& socket = tray.AddChild("Socket").SetSize(PlayArea::kDockedTileSize).Add<Image>("tiles/socket");
    NameDockedLookAhead(socket, slot + 1, LevelLimits::kDockSlots);
    // The dock finds these by component and orders them by sibling index, so the tray being the
    // first child does no harm.
    root.AddChild("Slot").SetSize(slotSize).Add<DockSlot>();
  }
}

}  // namespace mornetta
