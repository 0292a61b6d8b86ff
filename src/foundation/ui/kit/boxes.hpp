#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/ui/kit/theme.hpp"
#include "foundation/ui/kit/widget.hpp"

namespace mornetta {

class ImageWidget : public Chainable<ImageWidget> {
 public:
  ImageWidget(std::string_view key, Vec2 size, ImageMode mode);

  ImageWidget Tinted(Color color) const;
};

// Whole and in proportion. An empty key leaves the picture to be set at run time.
ImageWidget Illustration(std::string_view key, Vec2 size);
ImageWidget Illustration(std::string_view key, float size);
// Stretched, keeping its corners: "ui/rounded", "ui/pill"...
ImageWidget Plate(std::string_view key, Color color = {});

// A node that holds other pieces.
class Box : public Chainable<Box> {
 public:
  explicit Box(std::string name = "Box", Vec2 size = {0, 0}) : Chainable(std::move(name), size) {}

  // For a box with a layout.
  Box Padded(Insets padding) const;
  Box Aligned(Vec2 anchor) const;
};

// Just as large as its children.
Box Row(float spacing = Theme::kGap);
// As wide as the column that it is in, for `Flexible` children.
Box WideRow(float spacing = Theme::kGap);
// As high as its children, which get its width.
Box Column(float spacing = Theme::kGap);
Box CellGrid(Vec2 cellSize, int columns, float spacing = Theme::kGap);
Box Spacer(float length = 0);

enum class PanelStyle {
  Raised,  // on the teal ground
  Sunken,  // on the teal ground
  Cream,   // a card on the teal ground
  Inset,   // within a card
};

// A padded column on a rounded plate.
Box Panel(PanelStyle style = PanelStyle::Raised, float spacing = Theme::kGap);

// A column that scrolls. `Add` puts items into it.
class ScrollList : public Chainable<ScrollList> {
 public:
  explicit ScrollList(float spacing = Theme::kGap, Insets padding = Insets::All(Theme::kMargin));
};

// Pages side by side, each the size of the view, over a row for dots. `Add` puts pages into it. Snapping, and making
// the dots, are up to the paginator component that the template puts on `Dots()`.
class Pager : public Chainable<Pager> {
 public:
  static constexpr float kDotsHeight = 64;
  static constexpr Color kActiveDot = Theme::kGold;
  static constexpr Color kInactiveDot = Color::Rgb(0x5E9AA1);

  explicit Pager(Vec2 pageSize);

  ScrollView& View() const { return Get<ScrollView>(); }
  Node& Dots() const { return *_dots; }
  // The one dot that `Dots()` starts with, to be copied.
  Image& DotPrototype() const { return _dots->Child(0).Require<Image>(); }

 private:
  Node* _dots;
};

ImageWidget PageDot();

}  // namespace mornetta
