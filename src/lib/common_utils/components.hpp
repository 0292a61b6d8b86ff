#pragma once

#include "engine/scene/node.hpp"
#include "engine/ui/rect_drawer.hpp"

// Each of these acts once, when it starts: none follows a later change of the screen.
namespace com::vantorel::common_utils {

// Puts its node's upper right anchor, its lower left one, or both on the corners of the safe area.
class SafeArea final : public mornetta::Component {
 public:
  bool top = false;
  bool bottom = false;

 private:
  void Start() override;
};

// Moves its node away from one edge by the margin there, taking whole pixels for units.
class SafeAreaPosition final : public mornetta::Component {
 public:
  enum class Offset { Top, Bottom, Left, Right };

  Offset offset = Offset::Top;

 private:
  void Start() override;
};

// Zooms its node's camera out on a screen that is narrower than the target.
class CameraConstantWidth final : public mornetta::Component {
 public:
  float targetAspectRatio = 0.5625F;

 private:
  void Start() override;
};

// Destroys its node in a release build on a phone.
class DestroyInProductionBuild final : public mornetta::Component {
  void Start() override;
};

using mornetta::RectDrawer;

// Marks for an inspector: show a field read-only; show a referenced configuration's fields in place.
struct ReadOnlyAttribute {};
struct ExposedConfigAssetAttribute {};

}  // namespace com::vantorel::common_utils
