/*
 * Small scene components that drive the node they sit on, mainly its text, so the matching text or
 * button has to be on that node. Setup runs in Awake or Start. After that the blinking text runs
 * on a tween and the close button on a subscription, the frame rate counter works on every update,
 * and the position and popup components wait for a caller.
 */
#include "foundation/ui/widgets.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/application.hpp"
#include "engine/core/console.hpp"
#include "engine/ports/device.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "foundation/ui/ui_screen.hpp"

namespace mornetta {

void AppVersion::Awake() { GetNode().Require<Text>().SetText(fmt::format("v{}", ApplicationState::kVersion)); }

void BlinkText::Start() {
  auto& text = GetNode().Require<Text>();
  text.SetAlpha(_from);
  // A speed of zero would divide by zero below, and equal ends leave nothing to animate. The text
  // then just stays at its starting alpha.
  if (_speed <= 0 || _from == _to) return;
  // The duration is distance over speed: from 0 to 1 at speed 2 takes 0.5 seconds each way. The
  // absolute value lets a fade start at the higher alpha.
  TweenAlpha(text, _to, Seconds(std::abs(_to - _from) / _speed)).SetLoops(kLoopForever, LoopType::Yoyo).SetLink(*this);
}

void ChangeYPosition::Change() {
  _initialPosition = GetNode().AnchoredPosition();
  GetNode().SetAnchoredPosition(*_initialPosition - Vec2(0, _offset));
}

void ChangeYPosition::Restore() {
  // Does nothing before the first Change. The stored position is kept, so a repeated Restore sets
  // the same place again.
  if (_initialPosition) GetNode().SetAnchoredPosition(*_initialPosition);
}

void CloseUiScreenButton::Awake() {
  const Ref<UiScreen> screen = GetNode().GetInParent<UiScreen>();
  Own(GetNode().Require<Button>().Clicked.Subscribe([screen] { screen->HideAsync().Forget(); }));
}

FpsTracker::FpsTracker(Seconds refreshRate) : _refreshRate(refreshRate) {
  // With an interval of zero the first update would skip the counting and divide by a time of
  // zero.
  if (refreshRate <= Seconds::zero()) throw ArgumentOutOfRangeException("refreshRate");
}

void FpsTracker::Update() {
  // Updates are counted until the gathered time reaches the interval. The update that finds it
  // reached writes the average and is not counted itself.
  if (_timeCache < _refreshRate) {
    ++_frameCache;
    _timeCache += Frames().UnscaledDeltaTime();
    return;
  }
  // The exchanges read both totals and reset them for the next interval. For example, 31 frames in
  // 0.52 seconds give 59.615, which is shown as 59.6.
  const double framerate = std::exchange(_frameCache, 0) / std::exchange(_timeCache, {}).count();
  GetNode().Require<Text>().SetText(fmt::format("FPS: {}", std::nearbyint(framerate * 10) / 10));
}

void PlatformSpecificText::Start() {
  const auto system = Device().System();
  const bool isPhone = system == OperatingSystem::Android || system == OperatingSystem::Ios;
  // The editor goes on as well, so that the text can be seen there: a Mac takes the iOS key, other
  // desktops the Android one.
  if (!isPhone && !Application().IsEditor()) return;
  const bool usesIosKey = system == OperatingSystem::Ios || system == OperatingSystem::MacOs;
  GetNode().Require<Text>().SetText(Localize(usesIosKey ? _iosKey : _androidKey));
}

PopupMessage::PopupMessage(Text& textPresenter) : _textPresenter(textPresenter) {}

void PopupMessage::SetText(std::string text) { _textPresenter->SetText(std::move(text)); }

void PopupMessage::Start() {
  auto& group = GetNode().GetOrAdd<CanvasGroup>();
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
}

// The message lasts 0.25 + 1.5 + 0.25 = 2 seconds.
void PopupMessage::Show() {
  constexpr Seconds kFade = 0.25s;
  constexpr Seconds kStay = 1.5s;
  auto& group = GetNode().GetOrAdd<CanvasGroup>();
  Sequence(*this)
      .Append(TweenAlpha(group, 1, kFade).From(0))
      .AppendInterval(kStay)
      .Append(TweenAlpha(group, 0, kFade))
      .OnComplete([this] {
        // The callback is looked up only now, so it may also be set after Show. It runs before the
        // node is destroyed and can still use the popup.
        if (const auto callback = _onComplete) RunGuarded(callback);
        GetNode().Destroy();
      });
}

}  // namespace mornetta
