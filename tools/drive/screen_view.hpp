#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.hpp"
#include "engine/scene/node.hpp"

namespace mornetta {

class HeadlessEngine;

struct NodeView {
  Ref<Node> node;
  std::string name;
  int parent = -1;
  std::vector<std::string> components;
  Rect rect;  // pixels from the top left
  bool tappable = false;
  std::optional<std::string> text;
  bool clipped = false;
  float textSize = 0;  // in pixels, as drawn

  bool Has(std::string_view component) const;
};

// What is on the screen at one moment.
struct ScreenView {
  std::string state;
  std::vector<std::string> screens;
  bool input = true;
  std::optional<std::string> sheet;
  std::vector<NodeView> nodes;  // those that are active and not faded out, parents first

  bool Shows(std::string_view screen) const;
  // The first node with that name or text; null when there is none.
  const NodeView* Find(std::string_view nameOrText) const;
  // The first tappable node with that name, or with that text on or in it.
  const NodeView* FindTappable(std::string_view nameOrText) const;
  std::vector<NodeView> With(std::string_view component) const;
  std::vector<std::string> Texts() const;
  std::vector<std::string> TappableNames() const;

  Json ToJson() const;
};

std::vector<NodeView> ViewNodes(const HeadlessEngine& engine);

}  // namespace mornetta
