/*
 * Checks that a node has a rect and turns the length of an animator's clip into a delay.
 */
#include "foundation/util/scene_extensions.hpp"

#include <fmt/format.h>

#include "engine/scene/animator.hpp"
#include "engine/tasks/frame_loop.hpp"

namespace mornetta {

Node& TransformExtensions::ToRectTransform(Node& node) {
  if (!node.HasRect()) throw Exception(fmt::format("Transform \"{0}\" is not a RectTransform", node.Name()));
  return node;
}

Task<> AnimationClipExtensions::WaitForAnimationEnd(const Animator& animator, const CancellationToken& token) {
  // The length is read once, when the wait is requested.
  return Delay(animator.ClipLength(), token);
}

}  // namespace mornetta
