#pragma once

#include <memory>

#include "engine/tasks/frame_loop.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/scene/app_core.hpp"

namespace mornetta {

// A state that cannot be entered without a level.
class LevelState : public AppCoreState, public IEnterStatePayloaded<std::shared_ptr<LoadedLevelInfo>> {
 public:
  using IEnterStatePayloaded::OnEnter;

  void OnEnter() final { throw InvalidOperationException("This state needs a level."); }
  void Dispose() final { _visit.Cancel(); }

 protected:
  LevelState(AppCore& context, IUiService& uiService, InputHandler& inputHandler)
      : AppCoreState(context), _uiService(uiService), _inputHandler(inputHandler) {}

  // Cancelled when the state is left.
  CancellationToken VisitToken() const { return _visit.Token(); }

  // Input is off until then. Leaving the state calls it off.
  template <class TDialog>
  Task<> ShowDialogAfterPause() {
    const auto suspended = _inputHandler.InputSuspended();
    co_await Delay(0.5s, VisitToken());
    _uiService.ShowScreen<TDialog>();
  }

  IUiService& _uiService;
  InputHandler& _inputHandler;
  std::shared_ptr<LoadedLevelInfo> _loadedLevelInfo;

 private:
  CancellationTokenSource _visit;
};

}  // namespace mornetta
