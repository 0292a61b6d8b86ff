#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "gameplay/board/tile_signals.hpp"

namespace mornetta {

class Dock;
class DockSlot;
class LevelLoader;
class SignalBus;

// Makes a moving tile when one is taken off the board, holds those that are in no slot, and keeps the dragged one at
// the pointer.
class DragContainer : public Component {
 public:
  void SetDependencies(SignalBus& signalBus) { _signalBus = signalBus; }

  // Null while nothing is dragged.
  CellDragView* CurrentDragView() const;
  void SetCurrentDragView(Ref<CellDragView> view) { _currentDragView = std::move(view); }
  void ReleaseCurrentCellDragView() { _currentDragView = nullptr; }
  void PutBackToBoardCurrentCellDragView();

 private:
  friend void BuildDragContainer(DragContainer& container, Dock& dock);

  void Awake() override;
  void Update() override;
  CellDragView& SpawnDragView(CellView& cellView);
  void OnCellViewClicked(const CellViewClicked& signal);

  Ref<Dock> _dock;
  Prototype<CellDragView> _cellDragViewPrototype;
  Injected<SignalBus> _signalBus;
  Ref<CellDragView> _currentDragView;
};

void BuildDragContainer(DragContainer& container, Dock& dock);

// Lies over the dock during a drag: it opens a gap among the docked tiles under the dragged one, and reports the drop.
class DropReceiver : public Component, public IDropHandler {
 public:
  static constexpr float MoveCellsDistanceThreshold = 180;
  static constexpr Seconds MoveCellsDuration = 0.15s;

  void SetDependencies(SignalBus& signalBus, LevelLoader& levelLoader);
  void SetDockSlots(std::vector<DockSlot*> slots) { _dockSlots = std::move(slots); }

  // The slot nearest to the dragged tile; null when there is none.
  DockSlot* CurrentDockSlot() const { return _currentDockSlot; }
  void SetCurrentDockSlot(DockSlot* slot) { _currentDockSlot = slot; }
  void FinishCellDragging();

  void OnDrop(const PointerEvent& event) override;
  Event<> Dropped;

 private:
  void Awake() override;
  void Update() override;
  DockSlot* FindClosestDockSlot(Vec2 point) const;
  void ActivateDragReceiver(const CellDragViewDragStarted& signal);
  bool CheckDockSlotsMoveAvailability() const;
  void MoveDockSlots(int position);

  Injected<SignalBus> _signalBus;
  Injected<LevelLoader> _levelLoader;
  std::vector<DockSlot*> _dockSlots;  // from the left
  Ref<CellDragView> _draggedTile;
  DockSlot* _currentDockSlot = nullptr;
  std::optional<int> _gapPosition;
  bool _isTutorialInProcess = false;
};

}  // namespace mornetta
