#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

class Camera;

enum class LoadSceneMode { Single, Additive };

// The tree of everything that exists, and the calls that its components get each frame.
class Scene {
 public:
  explicit Scene(Container& container);
  ~Scene();

  // What hangs here directly stays for the whole run.
  Node& Root() const { return *_root; }
  Container& GetContainer() const { return _container; }
  Camera& MainCamera() const;
  void SetBackground(Color color);

  // Makes the template of that key under the root, on the next frame. `Single` destroys the scenes loaded before.
  Task<Ref<Node>> LoadAsync(std::string key, LoadSceneMode mode, bool activate, CancellationToken token);
  Event<> ActiveSceneChanged;

  // The steps of a frame, in order.
  void Update();
  void LateUpdate();
  void EndFrame();

  // Grows with every change that might show.
  std::uint64_t Revision() const { return _revision; }
  // Something that shows has changed, which may move what is laid out: the frame ends with a pass of layout.
  void Invalidate() {
    ++_revision;
    ++_layoutRevision;
  }
  // Something that shows has changed that no layout reads: a colour, or the place of a node that nothing lays out.
  void Repaint() { ++_revision; }
  // What is drawn, in which order or how it is faded, clipped or hit may have changed; its place alone does not count.
  void Rearrange() {
    ++_arrangement;
    Invalidate();
  }
  DrawList Draw(const Camera& camera, Vec2Int size) const;
  // The node of the topmost graphic that catches the pointer at this point of the world.
  Node* Raycast(Vec2 point) const;

  int NodeCount() const;
  // Destroys everything, now.
  void Clear();

 private:
  friend class Camera;
  friend class Component;
  friend class Node;

  struct Visible {
    const Graphic* graphic;
    DrawState state;
  };
  // Cuts to its node's rectangle, within the clip of index `outer`, which comes before it.
  struct Clip {
    const Node* node;
    int outer;
  };

  void OnRunningChanged(Component& component);
  void StartNewComponents();
  void ForEachRunning(std::vector<Component*>& listed, void (Component::*hook)(), bool Component::* has);
  void FinishDestroyed();
  void Unlist(Component& component);
  const std::vector<Visible>& InDrawingOrder() const;
  void CollectGroup(const Node& root, const DrawState& inherited) const;
  // In the world, in the order of `_clips`; an empty one hides all that it cuts.
  std::vector<Rect> ClipRects() const;

  Ambient<Scene> _ambient{*this};
  Container& _container;
  std::shared_ptr<Node> _root = Node::Create("Scene");
  std::vector<Camera*> _cameras;
  std::vector<Ref<Node>> _loaded;
  Color _background = Color::Black();

  // All may still hold some that have stopped, until `_stopped` says so and they are let go at the end of a frame.
  std::vector<Component*> _running;
  // Of those, the ones whose class has not yet been found to have no `Update`, and no `LateUpdate`: a frame's hooks
  // pass over a few dozen of them rather than over every component.
  std::vector<Component*> _updating;
  std::vector<Component*> _lateUpdating;
  bool _stopped = false;
  std::vector<Ref<Component>> _unstarted;
  std::vector<std::shared_ptr<Node>> _destroyed;
  std::vector<std::shared_ptr<Component>> _removed;

  std::uint64_t _revision = 1;
  std::uint64_t _arrangement = 1;
  std::uint64_t _shape = 1;           // grows with every child or component added
  std::uint64_t _layoutRevision = 1;  // grows with every change that a layout may read
  std::uint64_t _laidOut = 0;
  mutable std::uint64_t _collected = 0;  // the arrangement of `_visible`
  mutable std::vector<Visible> _visible;
  mutable std::vector<Clip> _clips;
};

inline Scene& CurrentScene() { return Ambient<Scene>::Get(); }

}  // namespace mornetta
