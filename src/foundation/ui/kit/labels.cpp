/*
 * Builds text labels that fit their ink to the ground they stand on. Each label starts in its
 * teal-ground colour and carries a helper that looks for a `Paper` above it on awaking and changes
 * the ink on cream. A label that is tinted explicitly loses the helper and keeps its colour.
 */
#include "foundation/ui/kit/labels.hpp"

#include <fmt/format.h>

#include "engine/locale/culture.hpp"
#include "foundation/ui/kit/theme.hpp"

namespace mornetta {
namespace {

constexpr float kLabelWidth = kReferenceSize.x - 4 * Theme::kMargin;

// A label learns its ground only when it enters the scene: it may be built before what it is put on.
class Ink : public Component {
 public:
  Ink(Color onTeal, Color onCream) : _onTeal(onTeal), _onCream(onCream) {}

 private:
  void Awake() override {
    const auto* paper = GetNode().GetInParent<Paper>();
    auto& text = GetNode().Require<Text>();
    // No paper above counts as teal, for which the label is already coloured.
    if (!paper || paper->GetGround() != Ground::Cream) return;
    text.SetShadow(Color::Clear());
    // A colour that was set on the text in the meantime differs from the first one and is left
    // alone.
    if (text.GetColor() == _onTeal) text.SetColor(_onCream);
  }

  Color _onTeal;
  Color _onCream;
};

}  // namespace

// Sets both forms, and the text picks between them: with "+{}", 1234567 becomes "+1,234,567" and
// "+1.2M". The pattern is checked only at run time, and a malformed one makes fmt throw.
void ShowCount(Text& text, std::int64_t count, std::string_view pattern) {
  const Culture culture = Culture::Current();
  text.SetText(fmt::format(fmt::runtime(pattern), culture.FormatInteger(count)));
  text.SetShortText(fmt::format(fmt::runtime(pattern), culture.FormatCompact(count)));
}

LabelWidget::LabelWidget(std::string name, std::string key, float size, Color onTeal, Color onCream)
    : Chainable(std::move(name), {kLabelWidth, size}) {
  GetNode().Add<Text>("", size, onTeal).SetMinFontSize(Theme::kSmallestTextSize).SetFit(Fit::Height);
  GetNode().Add<Ink>(onTeal, onCream);
  if (!key.empty()) GetNode().Add<LocalizedText>().SetKey(std::move(key));
}

LabelWidget LabelWidget::WithText(std::string text) const {
  GetText().SetText(std::move(text));
  return *this;
}

LabelWidget LabelWidget::WithFontSize(float size) const {
  GetText().SetFontSize(size);
  return *this;
}

LabelWidget LabelWidget::Aligned(Vec2 anchor) const {
  GetText().SetAlignment(anchor);
  return *this;
}

// Without removing the helper, a tint equal to the teal-ground colour would still be changed on
// cream, and the shadow would be lost.
LabelWidget LabelWidget::Tinted(Color color) const {
  GetText().SetColor(color);
  if (auto* ink = GetNode().Get<Ink>()) ink->Remove();
  return *this;
}

// Fits the width as well as the height, in place of the fixed starting width.
LabelWidget LabelWidget::Tight(float maxWidth) const {
  GetText().SetFit(Fit::Both, {maxWidth, Text::kUnlimited});
  return *this;
}

LabelWidget TitleLabel(std::string key) {
  LabelWidget label("Title", std::move(key), Theme::kTitleSize, Theme::kCream, Theme::kBrown);
  // On cream this shadow is cleared again, unless the title is tinted.
  label.GetText().SetShadow(Theme::kShadow, {0, -5});
  return label;
}

LabelWidget HeadingLabel(std::string key) {
  return {"Heading", std::move(key), Theme::kHeadingSize, Theme::kCream, Theme::kBrown};
}

LabelWidget BodyLabel(std::string key) {
  return {"Body", std::move(key), Theme::kBodySize, Theme::kCream, Theme::kBrown};
}

LabelWidget CaptionLabel(std::string key) {
  return {"Caption", std::move(key), Theme::kCaptionSize, Theme::kMist, Theme::kSoftBrown};
}

}  // namespace mornetta
