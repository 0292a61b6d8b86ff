#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/node.hpp"

namespace mornetta {

// A handle to a piece of interface while a template puts it together. It owns the piece until that has a parent, so a
// component keeps a `Ref`, to which any widget converts, and never the widget.
class Widget {
 public:
  // A node that is there already.
  explicit Widget(Node& node);

  Node& GetNode() const { return *_node; }
  // Where `Add` puts children.
  Node& Content() const { return *_content; }

  // The first T on the piece or within it.
  template <class T>
  T& Get() const {
    T* found = _node->GetInChildren<T>();
    return found ? *found : _node->Require<T>();
  }
  operator Ref<Node>() const { return *_node; }
  template <std::derived_from<Component> T>
  operator Ref<T>() const {
    return Get<T>();
  }

  // Returns the child.
  template <std::derived_from<Widget> Child>
  Child Add(Child child) const {
    child.Widget::AttachTo(*_content);
    return child;
  }

 protected:
  Widget(std::string name, Vec2 size);

  void SetContent(Node& content) { _content = &content; }
  void AttachTo(Node& parent) const;
  // The node, once it has stopped sizing itself to its content.
  Node& Unfitted() const;
  void Place(Vec2 anchor, Vec2 offset) const;
  void MakeFlexible(float share) const;

 private:
  std::shared_ptr<Node> _node;
  Node* _content;
};

// What can be said of every widget, each returning the widget for the next.
template <class Self>
class Chainable : public Widget {
 public:
  using Widget::Widget;

  Self In(Node& parent) const { return AttachTo(parent), Me(); }
  Self Named(std::string name) const { return GetNode().SetName(std::move(name)), Me(); }
  Self Hidden() const { return GetNode().SetActive(false), Me(); }
  // A fixed size: a label then shrinks into it.
  Self Sized(Vec2 size) const { return Unfitted().SetSize(size), Me(); }
  // The height is left as it is, or to the content.
  Self Wide(float width) const { return GetNode().SetWidth(width), Me(); }
  // At one of the parent's `Anchor` points, outside any layout that the parent has.
  Self At(Vec2 anchor, Vec2 offset = {0, 0}) const { return Place(anchor, offset), Me(); }
  // Fills the parent, outside any layout that it has.
  Self Stretched(Insets margins = {}) const {
    Place(Anchor::Center, {0, 0});
    return Unfitted().Stretch(margins), Me();
  }
  // Takes a share of the room that is left in a row or column.
  Self Flexible(float share = 1) const { return MakeFlexible(share), Me(); }

 protected:
  Self Me() const { return static_cast<const Self&>(*this); }
};

}  // namespace mornetta
