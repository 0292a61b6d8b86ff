/*
 * Builds the kit's containers and pictures by making a node and adding the layout, image or scroll
 * components it needs. Each chained call changes that node and hands back a copy of the handle, so
 * calls can follow one another. Panels start as columns and then get a look; lists and pagers
 * build their inner nodes first and name one of them as content, which is where later `Add` calls
 * go.
 */
#include "foundation/ui/kit/boxes.hpp"

#include "foundation/ui/kit/labels.hpp"

namespace mornetta {
namespace {

constexpr float kContentWidth = kReferenceSize.x - 2 * Theme::kMargin;

struct PanelLook {
  std::string_view sprite;
  Ground ground;
  Insets padding;
};

PanelLook LookOf(PanelStyle style) {
  switch (style) {
    case PanelStyle::Sunken:
      return {"ui/panel_dark", Ground::Teal, Insets::All(36)};
    case PanelStyle::Cream:
      return {"ui/card", Ground::Cream, {.left = 60, .right = 60, .top = 52, .bottom = 72}};
    case PanelStyle::Inset:
      return {"ui/panel_inset", Ground::Cream, Insets::All(32)};
    case PanelStyle::Raised:
      break;
  }
  // Raised leaves the switch and lands here, so every path returns a look.
  return {"ui/panel_light", Ground::Teal, {.left = 36, .right = 36, .top = 36, .bottom = 42}};
}

// Makes every page as wide as the view.
class PageSizer : public Component {
  // The scroll view is looked up during layout and not when this is added, because the pager adds
  // it after this component. Reading the view's width here also keeps the pages right when the
  // view changes size.
  void UpdateLayout() override {
    for (Node* page : GetNode().Require<ScrollView>().Content().Children()) page->SetWidth(GetNode().Size().x);
  }
};

}  // namespace

ImageWidget::ImageWidget(std::string_view key, Vec2 size, ImageMode mode) : Chainable("Picture", size) {
  auto& image = GetNode().Add<Image>().SetMode(mode);
  if (!key.empty()) image.SetSprite(key);
}

ImageWidget ImageWidget::Tinted(Color color) const {
  Get<Image>().SetColor(color);
  return *this;
}

ImageWidget Illustration(std::string_view key, Vec2 size) { return {key, size, ImageMode::Fit}; }

ImageWidget Illustration(std::string_view key, float size) { return Illustration(key, Vec2(size)); }

// The touch size is only a starting size: callers size or stretch the plate afterwards.
ImageWidget Plate(std::string_view key, Color color) {
  return ImageWidget(key, Vec2(Theme::kTouchSize), ImageMode::Stretch).Named("Plate").Tinted(color);
}

Box Box::Padded(Insets padding) const {
  GetNode().Require<LayoutGroup>().SetPadding(padding);
  return *this;
}

Box Box::Aligned(Vec2 anchor) const {
  GetNode().Require<LayoutGroup>().SetAlignment(anchor);
  return *this;
}

Box Row(float spacing) {
  const Box row("Row");
  row.GetNode().Add<RowLayout>(spacing).SetFit(Fit::Both);
  return row;
}

Box WideRow(float spacing) {
  const Box row("Row", {kContentWidth, 0});
  // Only the height is fitted. Fitting the width too would shrink the row to its children and
  // leave flexible ones no space to share.
  row.GetNode().Add<RowLayout>(spacing).SetFit(Fit::Height);
  return row;
}

Box Column(float spacing) {
  const Box column("Column", {kContentWidth, 0});
  column.GetNode().Add<ColumnLayout>(spacing).SetExpandAcross().SetFit(Fit::Height);
  return column;
}

Box CellGrid(Vec2 cellSize, int columns, float spacing) {
  const Box grid("Grid", {kContentWidth, 0});
  grid.GetNode().Add<GridLayout>(cellSize, Vec2(spacing), columns).SetAlignment(Anchor::Top).SetFit(Fit::Height);
  return grid;
}

Box Spacer(float length) { return Box("Spacer", Vec2(length)); }

Box Panel(PanelStyle style, float spacing) {
  const PanelLook look = LookOf(style);
  // `Padded` and `Aligned` need a layout on the node, which `Column` has already added.
  const Box panel = Column(spacing).Named("Panel").Padded(look.padding).Aligned(Anchor::Center);
  panel.GetNode().Add<Image>(look.sprite);
  // Labels inside the panel search upwards for this when they awake, and change to dark ink on
  // cream.
  panel.GetNode().Add<Paper>(look.ground);
  return panel;
}

ScrollList::ScrollList(float spacing, Insets padding) : Chainable("Scroll List", kReferenceSize) {
  // The column has to be added before it becomes the content, since `Add` puts things into the
  // content from then on.
  SetContent(Add(Column(spacing).Named("Content").Padded(padding)).GetNode());
  GetNode().Add<ScrollView>().SetContent(Content());
}

// The dots get their height on top of the page's: an 800 by 1000 page makes an 800 by 1064 pager,
// and the view, stopping 64 above the bottom, is 800 by 1000 again.
Pager::Pager(Vec2 pageSize) : Chainable("Pager", pageSize + Vec2(0, kDotsHeight)) {
  Node& view = Add(Box("View").Stretched({.bottom = kDotsHeight})).GetNode();
  const Box dots = Add(Row(18).Named("Dots").Sized({pageSize.x, kDotsHeight}).At(Anchor::Bottom));
  // Must stay the first child, because `DotPrototype` reads child 0.
  dots.Add(PageDot());
  _dots = &dots.GetNode();

  SetContent(view.AddChild("Pages"));
  // Without gaps, page n, counted from zero, starts exactly n view widths along. The fit makes the
  // row as long as all its pages together.
  Content().Add<RowLayout>(0.0F, Anchor::Left).SetExpandAcross().SetFit(Fit::Width);
  view.Add<PageSizer>();
  view.Add<ScrollView>(ScrollAxis::Horizontal).SetContent(Content()).SetInertia(false);
}

ImageWidget PageDot() { return Illustration("ui/circle", 24).Named("Dot").Tinted(Pager::kInactiveDot); }

}  // namespace mornetta
