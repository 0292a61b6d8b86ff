/*
 * Flattens the scene into a list of visible nodes and searches that list. The walk goes depth
 * first and gives each node its parent's index, so a search can climb from a text to the node that
 * holds it without going back to the scene. Order matters: parents precede their children, and the
 * first match wins.
 */
#include "drive/screen_view.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/scene/scene.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "platform/headless/headless_engine.hpp"

namespace mornetta {
namespace {

// Half a step of a colour channel that runs from 0 to 255, about 0.002; a fainter alpha rounds to
// zero.
constexpr float kFaintestAlpha = 0.5F / 255;

bool IsFadedOut(const Node& node) {
  if (CanvasGroup::AlphaOf(node) < kFaintestAlpha) return true;
  // A clear graphic still counts when it catches the pointer, or when others hang on its node.
  const auto* graphic = node.Get<Graphic>();
  return graphic && graphic->GetColor().a < kFaintestAlpha && !graphic->IsRaycastTarget() && node.ChildCount() == 0;
}

NodeView View(Node& node, int parent, const HeadlessEngine& engine) {
  NodeView view{.node = node, .name = node.Name(), .parent = parent, .rect = engine.ScreenRect(node)};
  // Turns a rectangle measured from the bottom into one measured from the top. On a display 960
  // high, one that spans 100 to 300 gets y = 960 - 300 = 660.
  view.rect.y = static_cast<float>(engine.display.size.y) - view.rect.Max().y;
  view.tappable = Input().IsTappable(node);
  for (const auto* component : node.Components()) view.components.emplace_back(component->Type().Name());
  if (const auto* text = node.Get<Text>(); text && text->IsEnabled()) {
    view.text = text->GetText();
    view.clipped = text->IsClipped();
    // The node's own size is in the units of its canvas; the rectangle is the size it is drawn at.
    const float height = node.Size().y;
    // A font of 40 in a node 100 units high that is drawn 50 pixels high gives 40 * 50 / 100 = 20.
    // Without a height there is nothing to divide by, and the size stays 0.
    if (height > 0) view.textSize = text->FittedFontSize() * view.rect.height / height;
  }
  return view;
}

// `index` is the place of `node` in `views`, or -1 for the root, which is not listed itself.
void ViewChildren(const Node& node, int index, const HeadlessEngine& engine, std::vector<NodeView>& views) {
  for (auto* child : node.Children()) {
    // A node skipped here takes its whole subtree with it, which is why IsFadedOut spares a clear
    // graphic that has children.
    if (!child->IsActiveInHierarchy() || IsFadedOut(*child)) continue;
    views.push_back(View(*child, index, engine));
    // The parent is passed as an index because `views` may reallocate as it grows, which would
    // leave a pointer dangling.
    ViewChildren(*child, static_cast<int>(views.size()) - 1, engine, views);
  }
}

Json ListOf(const std::vector<std::string>& texts) { return Json::Array({texts.begin(), texts.end()}); }

Json JsonOf(const NodeView& view) {
  const auto& [x, y, width, height] = view.rect;
  auto json = Json::Object({
      {"name", view.name},
      {"parent", view.parent},
      {"components", ListOf(view.components)},
      {"rect", Json::Array({std::lround(x), std::lround(y), std::lround(width), std::lround(height)})},
      {"tappable", view.tappable},
  });
  if (view.text) json.Set("text", *view.text).Set("clipped", view.clipped).Set("size", std::round(view.textSize));
  return json;
}

}  // namespace

bool NodeView::Has(std::string_view component) const { return std::ranges::count(components, component) > 0; }

bool ScreenView::Shows(std::string_view screen) const { return std::ranges::count(screens, screen) > 0; }

const NodeView* ScreenView::Find(std::string_view nameOrText) const {
  // A node without a text has an empty optional, which equals no string, so it can match by name
  // only.
  const auto found = std::ranges::find_if(
      nodes, [&](const NodeView& view) { return view.name == nameOrText || view.text == nameOrText; });
  return found == nodes.end() ? nullptr : &*found;
}

const NodeView* ScreenView::FindTappable(std::string_view nameOrText) const {
  for (const auto& view : nodes) {
    if (view.tappable && view.name == nameOrText) return &view;
    if (view.text != nameOrText) continue;
    // Climbs from a text to its nearest tappable ancestor: for a label whose parent is button 3,
    // that is node 3. If the climb ends at an untappable top node, the search goes on. Names and
    // texts are tried node by node, so an earlier text can win over a later name.
    const auto* holder = &view;
    while (!holder->tappable && holder->parent >= 0) holder = &nodes[holder->parent];
    if (holder->tappable) return holder;
  }
  return nullptr;
}

std::vector<NodeView> ScreenView::With(std::string_view component) const {
  std::vector<NodeView> found;
  std::ranges::copy_if(nodes, std::back_inserter(found), [&](const NodeView& view) { return view.Has(component); });
  return found;
}

std::vector<std::string> ScreenView::Texts() const {
  std::vector<std::string> texts;
  for (const auto& view : nodes) {
    if (view.text) texts.push_back(*view.text);
  }
  return texts;
}

std::vector<std::string> ScreenView::TappableNames() const {
  std::vector<std::string> names;
  for (const auto& view : nodes) {
    if (view.tappable) names.push_back(view.name);
  }
  return names;
}

Json ScreenView::ToJson() const {
  std::vector<Json> items;
  // The order has to be kept, because the "parent" numbers are places in this array.
  std::ranges::transform(nodes, std::back_inserter(items), JsonOf);
  return Json::Object({
      {"state", state},
      {"screens", ListOf(screens)},
      {"input", input},
      {"sheet", sheet ? Json(*sheet) : Json()},
      {"nodes", Json::Array(std::move(items))},
  });
}

std::vector<NodeView> ViewNodes(const HeadlessEngine& engine) {
  std::vector<NodeView> views;
  ViewChildren(CurrentScene().Root(), -1, engine, views);
  return views;
}

}  // namespace mornetta
