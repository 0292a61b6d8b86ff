#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/text.hpp"
#include "foundation/ui/kit/widget.hpp"

namespace mornetta {

enum class Ground { Teal, Cream };

// Says what the labels below its node stand on, so that they pick an ink which can be read.
class Paper : public Component {
 public:
  explicit Paper(Ground ground) : _ground(ground) {}
  Ground GetGround() const { return _ground; }

 private:
  Ground _ground;
};

// A centred text that wraps and is as high as it needs. Given a size, it shrinks into that instead.
class LabelWidget : public Chainable<LabelWidget> {
 public:
  // An empty key leaves the text to be set at run time.
  LabelWidget(std::string name, std::string key, float size, Color onTeal, Color onCream);

  Text& GetText() const { return Get<Text>(); }
  LabelWidget WithText(std::string text) const;
  LabelWidget WithFontSize(float size) const;
  LabelWidget Aligned(Vec2 anchor) const;
  // This colour on any ground.
  LabelWidget Tinted(Color color) const;
  // As wide as its text, up to a limit.
  LabelWidget Tight(float maxWidth = Text::kUnlimited) const;
};

// A count in the language's own way, "1,234,567" or "1.234.567", which shortens to "1.2M" where it does not fit even
// shrunk. The pattern puts a sign beside it: "+{}".
void ShowCount(Text& text, std::int64_t count, std::string_view pattern = "{}");

LabelWidget TitleLabel(std::string key = {});
LabelWidget HeadingLabel(std::string key = {});
LabelWidget BodyLabel(std::string key = {});
LabelWidget CaptionLabel(std::string key = {});

}  // namespace mornetta
