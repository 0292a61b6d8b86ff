#pragma once

#include "engine/ports/display.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/services/audio_clips.hpp"
#include "gameplay/views/tile_view.hpp"

namespace mornetta {

class CanvasGroup;
class CellView;
class DockSlot;
class Image;
class IAudioService;

// A tile that is off the board: in the hand, in flight or in a slot of the dock.
class CellDragView : public TileView {
 public:
  enum class Variant { Dragged, Docked };
  // Where in the dock a tile is, which its ends show: the first slot's rounds the word's start, the last's its end.
  enum class DockedPlace { First, Middle, Last };
  static DockedPlace PlaceAt(int position, bool isLast) {
    return isLast ? DockedPlace::Last : position == 1 ? DockedPlace::First : DockedPlace::Middle;
  }

  void SetDependencies(SignalBus& signalBus, IAudioService& audioService);

  // Takes the place and the look of the board's tile. Its parent at this moment is where it stays when out of a slot.
  CellDragView& WithCellView(CellView& view);
  // Null once its word is found.
  CellView* GetCellView() const;
  // Null when it is in none.
  DockSlot* OccupiedDockSlot() const;

  CellDragView& ShowViewVariant(Variant variant, bool needSfx);
  // Into the hand, at the size at which it is carried.
  void PickUp();

  // Flies into the slot.
  void Dock(DockSlot& slot);
  // Belongs to the slot from now on, and stays where it is.
  void DockWithoutMovement(DockSlot& slot);
  // Jumps to the middle of its slot.
  void SnapToSlot();
  // Slides over its own slot (0), or over the next one (1) to make room.
  void SlideTo(int slotOffset, Seconds duration);
  // Flies home, where the board's tile takes over.
  void MoveToBoard();

  // Its word was found; it is destroyed at the end.
  Tween Vanish();
  Tween BlinkRed();

  bool AcceptsClick() const override { return _isClickAllowed && CanBeTaken(); }
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  friend void BuildCellDragView(CellDragView& view);

  // For the left end of the dock, the middle and the right end.
  struct Shapes {
    Sprite e;
    Sprite we;
    Sprite w;
  };

  const Shapes& BackdropShapes() const { return _cell->IsHighlighted() ? _tintedBackdrops : _dockedBackdrops; }
  void OnHighlightOrderChanged() override;
  bool CanBeTaken() const { return OccupiedDockSlot() && !_cell->IsUsed(); }
  void BlockRaycasts(bool block);
  void ParentToDockSlot(DockSlot& slot);
  void OnCompleteDock(bool needSfx);
  DockSlot* LeaveSlot();
  void ReleaseDockSlot();
  void DragReleaseDockSlot();
  Tween MoveTo(Vec2 localPosition, float scale);
  void StopMoving();
  float DockedScale() const;
  void RefreshDockedSprite();
  void UpdateDockedBackdropSprites(int slotPosition);

  Ref<CanvasGroup> _canvasGroup;
  Ref<Node> _draggedLook;
  Ref<Node> _dockedLook;
  Ref<Image> _draggedBackdropPresenter;
  Ref<Image> _dockedBackdropPresenter;
  Ref<Text> _draggedSyllablePresenter;
  Ref<Text> _dockedSyllablePresenter;
  Ref<Image> _guessedBackdropPresenter;
  Ref<Image> _mistakenBackdropPresenter;
  Ref<Image> _guessedSign;
  Ref<Image> _mistakenSign;
  Ref<Image> _draggedHintMark;
  Ref<Image> _dockedHintMark;
  Shapes _dockedBackdrops;
  Shapes _tintedBackdrops;  // colourless, for the hints and the two overlays
  Seconds _moveDuration = 0.25s;
  AudioClipReference _pickupSfx;
  AudioClipReference _putBackSfx;
  AudioClipReference _placeSfx;

  Injected<IAudioService> _audioService;
  Ref<CellView> _cellView;
  Ref<Node> _dragContainer;
  Ref<DockSlot> _occupiedDockSlot;
  Subscription _slotIndex;
  Tween _flight;
  Tween _slide;
  bool _isInHand = false;
  bool _isReturning = false;
};

void BuildCellDragView(CellDragView& view);
// Names ahead, on the socket of the dock's slot at `position` (from 1), the picture of a tile docked over it.
void NameDockedLookAhead(Image& socket, int position, int slots);
// Reads the pictures that a tile is built with once tapped and that the board's tiles do not show, so that the first
// tap need not read them from their files.
void ReadCarriedTilePictures();

}  // namespace mornetta
