#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/time.hpp"
#include "engine/scene/node.hpp"

namespace mornetta {

class Text;

// Writes the game's version into the text of its node.
class AppVersion final : public Component {
  void Awake() override;
};

// Fades the text of its node back and forth, at `speed` units of alpha a second.
class BlinkText final : public Component {
 public:
  explicit BlinkText(float from = 0, float to = 1, float speed = 1) : _from(from), _to(to), _speed(speed) {}

 private:
  void Start() override;

  float _from;
  float _to;
  float _speed;
};

// Nudges its node down, and back to where the last nudge began.
class ChangeYPosition final : public Component {
 public:
  explicit ChangeYPosition(float offset) : _offset(offset) {}

  void Change();
  void Restore();

 private:
  float _offset;
  std::optional<Vec2> _initialPosition;
};

// Makes the button of its node hide the screen that it is on.
class CloseUiScreenButton final : public Component {
  void Awake() override;
};

// Writes the frame rate into the text of its node.
class FpsTracker final : public Component {
 public:
  explicit FpsTracker(Seconds refreshRate = 0.5s);

 private:
  void Start() override { Update(); }
  void Update() override;

  Seconds _refreshRate;
  int _frameCache = 0;
  Seconds _timeCache{};
};

// Picks the text of its node by the phone's system. Elsewhere the text stays as it is.
class PlatformSpecificText final : public Component {
 public:
  PlatformSpecificText(std::string androidKey, std::string iosKey)
      : _androidKey(std::move(androidKey)), _iosKey(std::move(iosKey)) {}

 private:
  void Start() override;

  std::string _androidKey;
  std::string _iosKey;
};

// A message that fades in, stays for a moment, fades out and destroys its node. Touches pass through it.
class PopupMessage final : public Component {
 public:
  explicit PopupMessage(Text& textPresenter);

  void SetText(std::string text);
  void OnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
  void Show();

 private:
  void Start() override;

  Ref<Text> _textPresenter;
  std::function<void()> _onComplete;
};

}  // namespace mornetta
