/*
 * Flattens the node tree into one list of graphics from back to front, which `Draw` paints
 * forwards and `Raycast` searches backwards. `CollectGroup` builds that list with the alpha, fade
 * and clip each graphic inherits, and it is kept until `_arrangement` changes. Clip rectangles are
 * worked out anew on each call, because a node may move without a new arrangement.
 * `InDrawingOrder` has to come before `ClipRects`, since it refills `_clips`.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/console.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/scene.hpp"

namespace mornetta {

DrawList Scene::Draw(const Camera& camera, Vec2Int size) const {
  const Affine toScreen = camera.WorldToScreen(size);
  DrawList list{.size = size, .pixelsPerUnit = toScreen.xAxis.x, .background = _background};
  const auto& visible = InDrawingOrder();
  list.items.reserve(visible.size());
  const std::vector<Rect> clips = ClipRects();
  std::vector<Rect> onScreen;
  onScreen.reserve(clips.size());
  for (const Rect& clip : clips) onScreen.push_back(toScreen.Bounds(clip));

  const void* fading = nullptr;  // the group of the last fade
  for (const auto& [graphic, state] : visible) {
    const Color color = graphic->GetColor() * Color{1, 1, 1, state.alpha};
    if (color.a <= 0) continue;
    const bool clipped = state.clip != DrawState::kUnclipped;
    if (clipped && clips[state.clip].IsEmpty()) continue;
    const auto clip = clipped ? std::optional(onScreen[state.clip]) : std::nullopt;
    Painter painter(list, toScreen * graphic->GetNode().LocalToWorld(), color, clip);
    const size_t first = list.items.size();
    RunGuarded([&] { graphic->Paint(painter); });
    // A graphic that added no items would leave an empty range among the fades.
    if (!state.fade || list.items.size() == first) continue;
    // Groups that follow one another and fade alike, as the parts of one screen do, fade as one.
    constexpr float kStep = 0.5F / 255;
    // Only a range that ends exactly where this graphic's items start can grow: one ending at 4
    // takes in items 4 to 6 and then ends at 7. Alphas of 0.500 and 0.501 are within the step and
    // join, while the same group joins in any case.
    if (!list.fades.empty() && list.fades.back().end == first &&
        (state.fade == fading || std::abs(list.fades.back().alpha - state.fadeAlpha) < kStep)) {
      list.fades.back().end = list.items.size();
      fading = state.fade;
    } else {
      list.fades.push_back({first, list.items.size(), state.fadeAlpha});
      fading = state.fade;
    }
  }
  return list;
}

Node* Scene::Raycast(Vec2 point) const {
  const auto& visible = InDrawingOrder();
  const std::vector<Rect> clips = ClipRects();
  const auto hit = std::find_if(visible.rbegin(), visible.rend(), [&](const Visible& entry) {
    if (!entry.graphic->IsRaycastTarget() || !entry.state.blocksRaycasts) return false;
    if (entry.state.clip != DrawState::kUnclipped && !clips[entry.state.clip].Contains(point)) return false;
    const Node& node = entry.graphic->GetNode();
    // A node scaled to nothing has no way back from world to local, so it can't be hit.
    return node.LocalToWorld().IsInvertible() && node.LocalRect().Contains(node.ToLocal(point));
  });
  return hit == visible.rend() ? nullptr : &hit->graphic->GetNode();
}

const std::vector<Scene::Visible>& Scene::InDrawingOrder() const {
  // `_collected` takes the new number while its old one is compared. It starts at 0 and
  // `_arrangement` at 1, so the first call collects.
  if (std::exchange(_collected, _arrangement) != _arrangement) {
    _visible.clear();
    _clips.clear();
    CollectGroup(*_root, {});
  }
  return _visible;
}

std::vector<Rect> Scene::ClipRects() const {
  std::vector<Rect> rects;
  rects.reserve(_clips.size());
  for (const auto& [node, outer] : _clips) {
    const Rect own = node->WorldRect();
    // An outer clip comes earlier in the list, so its rectangle is already cut by those around it.
    // An outer one from 0 to 100 and an own one from 50 to 150 leave 50 to 100.
    rects.push_back(outer == DrawState::kUnclipped ? own : rects[outer].Intersection(own));
  }
  return rects;
}

// Draws a sorted child as a group of its own, around the plain content of its root: orders 2, -1
// and 0 come out as -1, the content, 0, 2. Equal orders keep their tree order, and groups nested
// in a group stay inside it.
void Scene::CollectGroup(const Node& root, const DrawState& inherited) const {
  struct Group {
    const Node* node;
    DrawState state;
  };
  std::vector<Visible> content;
  std::vector<Group> groups;

  const auto walk = [&](const auto& self, const Node& node, DrawState state) -> void {
    // All components affect the state before any graphic is collected, so their order on the node
    // doesn't matter to its graphics. The state is a copy, so siblings don't see it.
    for (const auto& component : node._components) {
      if (component->IsActiveAndEnabled()) component->Affect(state);
    }
    // The flag is cleared as it is read, or each child would inherit it and clip to itself too.
    if (std::exchange(state.clipsToNode, false)) {
      _clips.push_back({&node, state.clip});
      state.clip = static_cast<int>(_clips.size()) - 1;
    }
    for (const auto& component : node._components) {
      const Graphic* graphic = component->AsGraphic();
      if (graphic && component->IsActiveAndEnabled()) content.push_back({graphic, state});
    }
    for (const auto& child : node._children) {
      if (!child->IsActiveInHierarchy()) continue;
      if (child->_sortingOrder) {
        // The group keeps the state gathered so far, so its parents still clip and fade it
        // wherever it is sorted.
        groups.push_back({child.get(), state});
      } else {
        self(self, *child, state);
      }
    }
  };
  walk(walk, root, inherited);

  const auto orderOf = [](const Group& group) { return *group.node->_sortingOrder; };
  std::ranges::stable_sort(groups, {}, orderOf);
  const auto inFront = std::ranges::lower_bound(groups, 0, {}, orderOf);
  for (auto group = groups.begin(); group != inFront; ++group) CollectGroup(*group->node, group->state);
  _visible.insert(_visible.end(), content.begin(), content.end());
  for (auto group = inFront; group != groups.end(); ++group) CollectGroup(*group->node, group->state);
}

}  // namespace mornetta
