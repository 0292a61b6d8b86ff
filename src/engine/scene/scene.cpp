/*
 * Drives the components of the node tree through each frame: new ones start, then the update hooks
 * run, and the end of the frame finishes what was destroyed and lays out. `OnRunningChanged` puts
 * a component on the lists that the hooks walk and queues its `Start`. Stopped components stay
 * listed until `FinishDestroyed` sweeps them out, so the lists don't shift under a running hook.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>

#include "engine/core/console.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tasks/frame_loop.hpp"

namespace mornetta {
namespace {

// A layout that sizes itself from its children needs a second pass, and rarely a third.
constexpr int kMostLayoutPasses = 4;

int CountNodes(const Node& node) {
  int count = 1;
  for (const auto* child : node.Children()) count += CountNodes(*child);
  return count;
}

}  // namespace

Scene::Scene(Container& container) : _container(container) {
  _root->_scene = this;
  _root->Propagate();
  _root->AddChild("Main Camera").Add<Camera>();
}

Scene::~Scene() { Clear(); }

Camera& Scene::MainCamera() const {
  if (_cameras.empty()) ThrowMissing(TypeId::Of<Camera>());
  // The last camera in the list wins.
  return *_cameras.back();
}

void Scene::SetBackground(Color color) {
  if (std::exchange(_background, color) != color) Invalidate();
}

Task<Ref<Node>> Scene::LoadAsync(std::string key, LoadSceneMode mode, bool activate, CancellationToken token) {
  co_await NextFrame(token);
  // Built before the old scenes are destroyed, so an unknown key throws while they still stand.
  const auto scene = Templates().Get(key).Build();
  if (mode == LoadSceneMode::Single) {
    for (const auto& loaded : std::exchange(_loaded, {})) {
      if (loaded) loaded->Destroy();
    }
  }
  // Activity is set before the tree joins the root, so a scene loaded inactive enters as inactive.
  scene->SetActive(activate).SetParent(*_root, false);
  _loaded.emplace_back(*scene);
  if (mode == LoadSceneMode::Single) ActiveSceneChanged.Raise();
  co_return *scene;
}

void Scene::Update() {
  StartNewComponents();
  ForEachRunning(_updating, &Component::Update, &Component::_updates);
}

void Scene::LateUpdate() {
  StartNewComponents();
  ForEachRunning(_lateUpdating, &Component::LateUpdate, &Component::_lateUpdates);
}

void Scene::EndFrame() {
  // A `Start` may destroy nodes, and finishing them may wake further components, so both repeat
  // until nothing waits to start.
  do {
    StartNewComponents();
    FinishDestroyed();
  } while (!_unstarted.empty());

  for (int pass = 0; pass < kMostLayoutPasses && _laidOut != _layoutRevision; ++pass) {
    // Noted before the pass, so that a change made by the layout itself calls for another. What is
    // still unsettled after the last pass is taken up at the next frame's end.
    _laidOut = _layoutRevision;
    _root->UpdateLayout();
  }
}

int Scene::NodeCount() const { return CountNodes(*_root); }

void Scene::Clear() {
  // Newest first, so that the camera and the services outlast what uses them.
  while (!_root->Children().empty()) {
    _root->Children().back()->Destroy();
    FinishDestroyed();
  }
  FinishDestroyed();
}

void Scene::OnRunningChanged(Component& component) {
  Rearrange();
  if (!component._running) {
    _stopped = true;
    return;
  }
  // A component that stops and runs again before the sweep is still listed, and must not be added
  // twice.
  if (!std::exchange(component._listed, true)) {
    _running.push_back(&component);
    if (component._updates) _updating.push_back(&component);
    if (component._lateUpdates) _lateUpdating.push_back(&component);
  }
  if (!component._started) _unstarted.emplace_back(component);
}

// Its memory may go at any time.
void Scene::Unlist(Component& component) {
  if (!std::exchange(component._listed, false)) return;
  // Nulled rather than erased, because `ForEachRunning` may be walking one of these lists by
  // index.
  for (auto* list : {&_running, &_updating, &_lateUpdating}) std::ranges::replace(*list, &component, nullptr);
}

void Scene::StartNewComponents() {
  while (!_unstarted.empty()) {
    // The batch is taken out first, so components woken by a `Start` gather in a fresh list for
    // the next round.
    for (const auto& component : std::exchange(_unstarted, {})) {
      // One that has stopped is skipped without being marked as started, so it is queued again
      // when it next runs. The mark also keeps a component queued twice from starting twice.
      if (!component || !component->_running || std::exchange(component->_started, true)) continue;
      RunGuarded([&] { component->Start(); });
    }
  }
}

void Scene::ForEachRunning(std::vector<Component*>& listed, void (Component::*hook)(), bool Component::* has) {
  bool hookless = false;
  // By index: a hook may wake more components, which then wait for their `Start`.
  for (std::size_t index = 0; index < listed.size(); ++index) {
    auto* component = listed[index];
    if (component && component->*has && component->_started && component->IsActiveAndEnabled()) {
      RunGuarded([&] { (component->*hook)(); });
      hookless = hookless || !(component->*has);
    }
  }
  // Erased only after the walk, as erasing within it would shift entries past the index.
  if (hookless) std::erase_if(listed, [has](const Component* component) { return !component || !(component->*has); });
}

void Scene::FinishDestroyed() {
  // Finishing may destroy or remove more, so this goes on until both lists stay empty.
  while (!_destroyed.empty() || !_removed.empty()) {
    _stopped = true;
    for (const auto& component : std::exchange(_removed, {})) component->Finish();
    for (const auto& node : std::exchange(_destroyed, {})) {
      node->Finish();
      node->Detach();
      KeepUntilFrameEnd(node);
    }
  }
  if (!std::exchange(_stopped, false)) return;
  // The hooks' lists first, while `_listed` still says which components they hold.
  const auto hookless = [](bool Component::* has) {
    return [has](const Component* component) { return !component || !component->_running || !(component->*has); };
  };
  std::erase_if(_updating, hookless(&Component::_updates));
  std::erase_if(_lateUpdating, hookless(&Component::_lateUpdates));
  // The test also assigns: a component that goes loses its `_listed` mark, so that running again
  // lists it anew.
  std::erase_if(_running,
                [](Component* component) { return !component || !(component->_listed = component->_running); });
}

}  // namespace mornetta
