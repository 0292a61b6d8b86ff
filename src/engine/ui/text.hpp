#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/locale/localization.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/ui/layout.hpp"

namespace mornetta {

// Plain UTF-8 text within its node's rectangle. At first it is bold, centred and wraps.
class Text final : public Graphic, public ISelfSizing {
 public:
  explicit Text(std::string text = {}, float fontSize = 48, Color color = {});

  const std::string& GetText() const { return _style.text; }
  Text& SetText(std::string text);
  // Drawn in place of the text when that does not fit even at the smallest size, such as "1.2M" for "1,234,567".
  Text& SetShortText(std::string text);
  Text& SetColor(Color color) { return static_cast<Text&>(Graphic::SetColor(color)); }
  float FontSize() const { return _style.size; }
  Text& SetFontSize(float size);
  // Text that does not fit shrinks, down to this size.
  Text& SetMinFontSize(float size);
  Text& SetWeight(FontWeight weight);
  // Off: lines break only at '\n'.
  Text& SetWrap(bool wrap);
  // One of the `Anchor` points.
  Text& SetAlignment(Vec2 alignment);
  Text& SetShadow(Color color, Vec2 offset = {0, -4});
  // Sizes the node to the text. A fitted side grows to `limit` at most; beyond that the text wraps or shrinks.
  Text& SetFit(Fit fit, Vec2 limit = Vec2(kUnlimited));

  // At the full font size, wrapped to that width.
  Vec2 PreferredSize(float width = kUnlimited) const;
  // As the text now stands in its rectangle.
  std::vector<std::string> Lines() const;
  float FittedFontSize() const { return Fitted().size; }
  Vec2 FittedSize() const { return Fitted().extent; }
  bool IsClipped() const { return Fitted().clipped; }

  Fit GetFit() const override { return _fit; }
  void FitToContent() override;
  ISelfSizing* AsSelfSizing() final { return this; }
  void Paint(Painter& painter) const override;

  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

 private:
  // All that the line breaks depend on, besides the room.
  struct Style {
    std::string text;
    std::string shortText;
    float size = 0;
    float minSize = kUnlimited;
    FontWeight weight = FontWeight::Bold;
    bool wrap = true;
  };
  struct Line {
    std::string text;
    float width = 0;
  };
  struct Block {
    Vec2 room{0};
    float size = 0;
    std::vector<Line> lines;
    Vec2 extent{0};
    bool clipped = false;
  };

  template <class T>
  Text& Restyle(T& field, T value);
  // A text that keeps to its node's size has nothing to lay out, and is left out of the pass until it fits itself.
  void UpdateLayout() override {
    if (_fit == Fit::None) return Graphic::UpdateLayout();
    FitToContent();
  }
  Block Typeset(const std::string& text, float size, Vec2 room, bool splitWords) const;
  Block Shrunk(const std::string& text, Vec2 room) const;
  Block Shrunk(Vec2 room) const;
  const Block& Fitted() const;

  Style _style;
  Vec2 _alignment = Anchor::Center;
  Color _shadowColor = Color::Clear();
  Vec2 _shadowOffset{0};
  Fit _fit = Fit::None;
  Vec2 _fitLimit{kUnlimited};
  mutable std::optional<Block> _fitted;
  std::optional<Block> _measured;
};

// Fills the `Text` of its node from the localisation table, and again whenever the locale changes.
class LocalizedText : public Component {
 public:
  LocalizedText();

  const std::string& Key() const { return _key; }

  template <class... Args>
  LocalizedText& SetKey(std::string key, Args... arguments) {
    _key = std::move(key);
    return SetArguments(std::move(arguments)...);
  }
  // They are copied, and fill "{0}", "{1}"...
  template <class... Args>
  LocalizedText& SetArguments(Args... arguments) {
    _localize = [... arguments = std::move(arguments)](const std::string& key) { return Localize(key, arguments...); };
    Refresh();
    return *this;
  }

  void Refresh();

 private:
  std::string _key;
  std::function<std::string(const std::string&)> _localize;
};

}  // namespace mornetta
