/*
 * Builds a title screen under the root of the current scene: a background, a logo and a button
 * whose click changes the button's own label.
 */
#pragma once

#include "engine/scene/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace mornetta {

inline void ShowTitleCard() {
  auto& canvas = CurrentScene().Root().AddChild("Title");
  canvas.Add<Canvas>(-1000);
  canvas.AddChild("Background").Stretch().Add<Image>("ui/background");
  canvas.AddChild("Logo").Place(Anchor::Center, {0, 400}, {900, 340}).Add<Image>("brand/logo");
  auto& button = canvas.AddChild("Greet").Place(Anchor::Center, {0, -200}, {600, 160});
  button.Add<Image>("ui/button_green").SetRaycastTarget(true);
  auto& label = button.AddChild("Label").Stretch({.bottom = 18}).Add<Text>("Hello", 64);
  // The button's node owns the subscription, and the label captured by reference sits on a child
  // of that node.
  button.Own(button.Add<Button>().Clicked.Subscribe([&label] { label.SetText("Good morning!"); }));
}

}  // namespace mornetta
