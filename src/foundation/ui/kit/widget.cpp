#include "foundation/ui/kit/widget.hpp"

#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

namespace mornetta {

Widget::Widget(Node& node) : _node(std::static_pointer_cast<Node>(node.Pin())), _content(&node) {}

Widget::Widget(std::string name, Vec2 size) : _node(Node::Create(std::move(name))), _content(_node.get()) {
  _node->SetSize(size);
}

void Widget::AttachTo(Node& parent) const {
  // In a row, a label that was given no place is as wide as its text, up to the width that it has.
  auto* text = _node->Get<Text>();
  if (text && text->GetFit() == Fit::Height && parent.Get<RowLayout>() && !_node->Get<LayoutElement>()) {
    text->SetFit(Fit::Both, {_node->Size().x, Text::kUnlimited});
  }
  _node->SetParent(parent, false);
}

Node& Widget::Unfitted() const {
  if (auto* text = _node->Get<Text>()) text->SetFit(Fit::None);
  if (auto* layout = _node->Get<LayoutGroup>()) layout->SetFit(Fit::None);
  return *_node;
}

void Widget::Place(Vec2 anchor, Vec2 offset) const {
  _node->Place(anchor, offset, _node->Size()).GetOrAdd<LayoutElement>().SetIgnored();
}

void Widget::MakeFlexible(float share) const { _node->GetOrAdd<LayoutElement>().SetFlexible(share); }

}  // namespace mornetta
