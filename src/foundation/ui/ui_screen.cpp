#include "foundation/ui/ui_screen.hpp"

#include <algorithm>
#include <utility>

#include "engine/tasks/frame_loop.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/ui/ui_service.hpp"

namespace mornetta {

UiScreen::UiScreen() {
  Injects<UiScreen>();
  // Not `OnDestroy`, which derived screens are free to override.
  Own(Destroyed.Subscribe(this, &UiScreen::OnDestroyed));
}

void UiScreen::SetDependencies(IUiService& uiService) {
  _uiService = uiService;
  auto& node = GetNode();
  node.Stretch().SetSortingOrder(node.SortingOrder().value_or(0)).GetOrAdd<CanvasGroup>().SetFadesAsOne(true);
}

Task<> UiScreen::ShowAsync(CancellationToken cancellationToken) {
  if (IsDestroyed()) co_return;
  _phase = Phase::Open;
  _uiService->RegisterScreen(*this);
  GetCanvasGroup().SetAlpha(0);
  // A fade that is overtaken runs out unseen, so that whoever waits for it goes on.
  const Tween fade(*this, _fadeDuration, [this, show = ++_showCount](float progress) {
    if (show == _showCount && _phase == Phase::Open) GetCanvasGroup().SetAlpha(progress);
  });
  co_await fade.Wait(cancellationToken);
}

void UiScreen::ShowImmediately() {
  if (IsDestroyed()) return;
  ++_showCount;
  _uiService->RegisterScreen(*this);
  GetCanvasGroup().SetAlpha(1);
}

Task<> UiScreen::HideAsync(CancellationToken cancellationToken) {
  if (IsDestroyed()) co_return;
  _phase = Phase::Hiding;
  _uiService->UnregisterScreen(*this);
  auto& group = GetCanvasGroup();
  group.SetInteractable(false);
  // Of several hides at once, the one furthest along shows, and the first to finish ends them all.
  const Tween fade(*this, _fadeDuration, [&group, from = group.Alpha()](float progress) {
    group.SetAlpha(std::min(group.Alpha(), Lerp(from, 0, progress)));
  });
  const CompletionSource<> closed;
  const auto subscription = Closed.Subscribe([closed] { closed.TrySetResult(); });
  co_await WhenAny({fade.Wait(cancellationToken), closed.GetTask()});
  HideImmediately();
}

void UiScreen::HideImmediately() {
  if (std::exchange(_phase, Phase::Closed) == Phase::Closed) return;
  _uiService->UnregisterScreen(*this);
  GetNode().Destroy();
  Closed.Raise();
}

Task<> UiScreen::WaitUntilClosed() {
  if (_phase != Phase::Closed) co_await WaitFor(Closed, _gone.Token());
}

void UiScreen::OnDestroyed() {
  // The canvas goes only when the game ends, and then nobody must act on a dialog's answer.
  const auto* canvas = GetNode().Parent();
  if (_uiService && canvas && !canvas->IsDestroyed()) {
    _phase == Phase::Hiding ? HideImmediately() : _uiService->UnregisterScreen(*this);
  }
  _gone.Cancel();
}

UiDialog::UiDialog() {
  Own(Closed.Subscribe([this] { _isConfirmed ? OnConfirm() : OnCancel(); }));
}

void UiDialog::Answer(bool confirmed) {
  if (std::exchange(_isAnswered, true)) return;
  _isConfirmed = confirmed;
  HideAsync().Forget();
}

}  // namespace mornetta
