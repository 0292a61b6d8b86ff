/*
 * Works out where a node lies and how large it is from its anchors, pivot, anchored position and
 * size delta. The setters reduce positions, sizes and margins to those few fields. `LocalRect` and
 * `LocalToWorld` are computed on first use, asking the parent first, and stay cached until
 * `ForgetGeometry` clears them down the tree. `Moved` and `Shifted` clear them and then tell the
 * scene how much to redo.
 */
#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/scene/scene.hpp"

namespace mornetta {

Vec2 Node::LocalPosition() const { return AnchorPoint() + _anchoredPosition; }

Node& Node::SetLocalPosition(Vec2 position) { return SetAnchoredPosition(position - AnchorPoint()); }

Node& Node::SetWorldPosition(Vec2 position) {
  return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

const Affine& Node::LocalToWorld() const {
  if (!_localToWorld) {
    const Affine local = Affine::Of(LocalPosition(), _rotation, _scale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
  }
  return *_localToWorld;
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets are measured from the anchors' own corners. Min x 10 and max x 110 with pivot 0.5 give
  // a size delta of 100 and an anchored position of 60.
  return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

// The size formula of `LocalRect` turned round: 150 wide under a parent of 200 with anchors 0 to 1
// stores -50. It holds for the parent's present size, so spread anchors still follow a later
// resize.
Node& Node::SetSize(Vec2 size) { return SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin)); }

Node& Node::SetWidth(float width) {
  return SetSizeDelta({width - ParentRect().width * (_anchorMax.x - _anchorMin.x), _sizeDelta.y});
}

Node& Node::SetHeight(float height) {
  return SetSizeDelta({_sizeDelta.x, height - ParentRect().height * (_anchorMax.y - _anchorMin.y)});
}

const Rect& Node::LocalRect() const {
  if (!_rect) {
    const Vec2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // The pivot is the origin: 100 wide with pivot 0.25 runs from -25 to 75.
    _rect = Rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
  }
  return *_rect;
}

Node& Node::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
  return SetAnchors(anchor, anchor).SetPivot(anchor).SetAnchoredPosition(offset).SetSizeDelta(size);
}

Node& Node::Stretch(Insets margins) {
  return SetAnchors({0, 0}, {1, 1}).SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Node& Node::StretchTop(float distance, float height, float margin) {
  // `Place` puts both anchors on one point, so they are spread after it. A margin of 10 under a
  // parent of 400 then leaves a width of 380.
  return Place(Anchor::Top, {0, -distance}, {-2 * margin, height}).SetAnchors({0, 1}, {1, 1});
}

Node& Node::StretchBottom(float distance, float height, float margin) {
  return Place(Anchor::Bottom, {0, distance}, {-2 * margin, height}).SetAnchors({0, 0}, {1, 0});
}

void Node::Moved() {
  ForgetGeometry();
  Invalidate();
}

// A layout reads its own node and its children, and places them: where nothing near lays out, a node that moves, as a
// tile in flight, need not have the scene laid out again.
void Node::Shifted() {
  ForgetGeometry();
  // An inactive node shows nothing, so losing its cached geometry is enough.
  if (!_activeInScene) return;
  if (IsLaidOutNear()) return _scene->Invalidate();
  _scene->Repaint();
}

bool Node::IsLaidOutNear() const {
  const auto laysOut = [](const Node* node) {
    return node && std::ranges::any_of(node->_components, [](const auto& component) { return component->_laysOut; });
  };
  return laysOut(this) || laysOut(_parent);
}

void Node::ForgetGeometry() {
  // A child's geometry is only ever known after its parent's.
  if (!_rect && !_localToWorld) return;
  _rect.reset();
  _localToWorld.reset();
  for (const auto& child : _children) child->ForgetGeometry();
}

Rect Node::ParentRect() const { return _parent ? _parent->LocalRect() : Rect(); }

Vec2 Node::AnchorPoint() const {
  const Rect parent = ParentRect();
  // With a parent from -100 to 100, anchors 0 to 1 and pivot 0.25, the point is at -50.
  return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

}  // namespace mornetta
