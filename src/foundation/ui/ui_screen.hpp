#pragma once

#include "engine/core/time.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

class IUiService;

// A screen that is shown with a payload derives from this too. The payload is set after the screen's `Awake` and
// before its `Start`.
template <class TPayload>
struct IUiScreenPayloaded {
  using PayloadType = TPayload;

  TPayload Payload{};
};

// The base of every screen. It fills the canvas, exists only while it is shown, and is a sorting group, so that its
// sorted parts stay below later screens. A derived screen declares a `SetDependencies` of its own as usual.
class UiScreen : public Component {
 public:
  UiScreen();

  void SetDependencies(IUiService& uiService);

  Seconds FadeDuration() const { return _fadeDuration; }
  void SetFadeDuration(Seconds duration) { _fadeDuration = duration; }
  CanvasGroup& GetCanvasGroup() const { return GetNode().GetOrAdd<CanvasGroup>(); }

  Task<> ShowAsync(CancellationToken cancellationToken = {});
  void ShowImmediately();
  // A hide that is cancelled leaves the screen where it is, unregistered and locked.
  Task<> HideAsync(CancellationToken cancellationToken = {});
  void HideImmediately();
  // Ends at once when the screen has closed; is cancelled when it is destroyed without having been hidden.
  Task<> WaitUntilClosed();
  // Neither hiding nor closed.
  bool IsOpen() const { return _phase == Phase::Open && !IsDestroyed(); }

  // Raised once, however often the screen is hidden.
  Event<> Closed;

 protected:
  Injected<IUiService> _uiService;

 private:
  enum class Phase { Open, Hiding, Closed };

  void OnDestroyed();

  Seconds _fadeDuration = 0.25s;
  Phase _phase = Phase::Open;
  int _showCount = 0;
  CancellationTokenSource _gone;
};

// A screen that ends with an answer. Hidden in any other way, it counts as cancelled.
class UiDialog : public UiScreen {
 public:
  UiDialog();

  // The first answer holds.
  void Confirm() { Answer(true); }
  void Cancel() { Answer(false); }
  bool IsConfirmed() const { return _isConfirmed; }
  bool IsCanceled() const { return !_isConfirmed; }

 protected:
  // One of them runs when the dialog has closed, before any other handler of `Closed`.
  virtual void OnConfirm() {}
  virtual void OnCancel() {}

 private:
  void Answer(bool confirmed);

  bool _isAnswered = false;
  bool _isConfirmed = false;
};

}  // namespace mornetta
