/*
 * Drives a component's life from its node's activity and its own enabled flag: Refresh runs Awake
 * once, then OnEnable and OnDisable in turn, and Finish ends it for good. Remove marks the
 * component destroyed at once, but in a scene it leaves the finishing for later.
 */
#include <algorithm>
#include <utility>

#include "engine/core/console.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene.hpp"

namespace mornetta {

Node& Component::GetNode() const {
  if (!_node) ThrowMissing(TypeId::Of<Node>());
  return *_node;
}

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled && _node) Refresh();
}

void Component::Remove() {
  if (IsDestroyed()) return;
  MarkDestroyed();
  Rearrange();
  if (auto* scene = GetNode()._scene) {
    // The pinned pointer keeps the node alive while the component waits in this list.
    scene->_removed.push_back(std::static_pointer_cast<Component>(Pin()));
  } else {
    Finish();
  }
}

CancellationToken Component::DestroyToken() {
  if (!_destruction) _destruction.emplace();
  // A token first asked for after Finish comes back already cancelled.
  if (_finished) _destruction->Cancel();
  return _destruction->Token();
}

std::shared_ptr<Object> Component::Pin() {
  const auto node = _node ? _node->Pin() : nullptr;
  // Shares ownership of the node but points at this component.
  return node ? std::shared_ptr<Object>(node, this) : nullptr;
}

void Component::Invalidate() const {
  if (_node) _node->Invalidate();
}

void Component::Repaint() const {
  if (_node) _node->Repaint();
}

void Component::Rearrange() const {
  if (_node) _node->Rearrange();
}

void Component::LaysOutAgain() {
  if (std::exchange(_laysOut, true)) return;
  if (_node && _node->_scene) ++_node->_scene->_shape;
  Invalidate();
}

void Component::AddInjector(TypeId owner, Injector injector) {
  if (std::ranges::find(_injectors, owner, &std::pair<TypeId, Injector>::first) == _injectors.end()) {
    _injectors.emplace_back(owner, injector);
  }
}

void Component::Inject(Container& container) {
  // The list is emptied before the calls, so an injector runs once, and one added meanwhile waits
  // for the next Inject.
  for (const auto& [owner, injector] : std::exchange(_injectors, {})) {
    Injection injection(container, owner);
    injector(*this, injection);
  }
}

// Brings the hooks up to date with the node's activity. Any hook may change that activity again.
void Component::Refresh() {
  if (IsDestroyed()) return;
  if (_node->_activeInScene && !std::exchange(_awake, true)) RunGuarded([this] { Awake(); });

  // Worked out after Awake, which may itself have disabled or removed the component.
  const bool running = _node->_activeInScene && _enabled;
  // The flag changes before the hook runs, so a nested Refresh sees the new state and does not
  // call the same hook again.
  if (IsDestroyed() || std::exchange(_running, running) == running) return;
  if (auto* scene = _node->_scene) scene->OnRunningChanged(*this);
  RunGuarded([&] { running ? OnEnable() : OnDisable(); });
}

// The order is OnDisable if it was running, then the token's cancellation, then OnDestroy, which
// is skipped if Awake never ran.
void Component::Finish() {
  if (std::exchange(_finished, true)) return;
  if (std::exchange(_running, false)) RunGuarded([this] { OnDisable(); });
  if (_destruction) _destruction->Cancel();
  if (_awake) RunGuarded([this] { OnDestroy(); });
  FinishDestruction();
}

}  // namespace mornetta
