/*
 * Breaks text into lines, shrinks it to its node and draws it. `Typeset` lays out one text at one
 * size, and the two `Shrunk` overloads try smaller sizes, the short text and split words until
 * something fits. The outcome is cached with the room it was made for: `_fitted` for painting
 * within the node, `_measured` for sizing the node to the text. Setters that affect line breaks go
 * through `Restyle`, which drops both caches; a changed room is noticed by comparison.
 */
#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/locale/text.hpp"

namespace mornetta {
namespace {

// In ems. A line's box is taller than its letters, so the slack may stick out of the rectangle.
constexpr float kLineHeight = 1.2F;
constexpr float kLineSlack = 0.15F;
constexpr float kShrinkStep = 2;
// Absorbs rounding, so that a text measured at exactly the room's width still fits it.
constexpr float kTolerance = 0.01F;

// Fills each line with as many words as `fits` allows.
std::vector<std::string> Wrap(const std::string& paragraph, bool splitWords,
                              const std::function<bool(const std::string&)>& fits) {
  // Returned untouched, with its runs of spaces; once it has to wrap, such runs shrink to one
  // space.
  if (fits(paragraph)) return {paragraph};
  std::vector<std::string> lines{""};
  const auto append = [&](const std::string& piece, const char* gap) {
    // The first piece of a line is taken even if it is too wide. `Typeset` then sees the overlong
    // line and marks the block as clipped.
    if (lines.back().empty()) {
      lines.back() = piece;
    } else if (std::string longer = lines.back() + gap + piece; fits(longer)) {
      lines.back() = std::move(longer);
    } else {
      lines.push_back(piece);
    }
  };
  for (const auto& word : Split(paragraph, ' ', EmptyPieces::Drop)) {
    if (!splitWords || fits(word)) {
      append(word, " ");
      continue;
    }
    // Only the first character brings a space, which parts the word from the one before; the rest
    // join without a gap.
    for (const char* gap = " "; const auto& character : Characters(word)) append(character, std::exchange(gap, ""));
  }
  return lines;
}

// The narrowest wrapping with no more lines than these, so that no last word is left on its own.
std::vector<std::string> Balance(const std::string& paragraph, std::vector<std::string> lines,
                                 const std::function<float(const std::string&)>& widthOf) {
  const auto widest = [&](const std::vector<std::string>& block) {
    return widthOf(std::ranges::max(block, {}, widthOf));
  };
  // Each turn asks for lines strictly narrower than the widest so far, so the loop ends. At equal
  // letter widths, "aaa bbb ccc" / "d" becomes "aaa bbb" / "ccc d"; the next try needs three lines
  // and is dropped. Where a word had been split, the retry leaves it whole and too wide, so the
  // split lines stay.
  while (lines.size() > 1) {
    const float width = widest(lines);
    auto narrower = Wrap(paragraph, false, [&](const std::string& line) { return widthOf(line) < width; });
    if (narrower.size() != lines.size() || widest(narrower) >= width) break;
    lines = std::move(narrower);
  }
  return lines;
}

}  // namespace

Text::Text(std::string text, float fontSize, Color color) : _style{.text = std::move(text), .size = fontSize} {
  SetColor(color);
}

template <class T>
Text& Text::Restyle(T& field, T value) {
  // An equal value keeps the caches, so setting the same text every frame costs no new layout.
  if (field == value) return *this;
  Change(field, std::move(value));
  _fitted.reset();
  _measured.reset();
  return *this;
}

Text& Text::SetText(std::string text) { return Restyle(_style.text, std::move(text)); }

Text& Text::SetShortText(std::string text) { return Restyle(_style.shortText, std::move(text)); }

Text& Text::SetFontSize(float size) { return Restyle(_style.size, size); }

// The floor of 1 keeps shrinking from reaching a size of zero or less.
Text& Text::SetMinFontSize(float size) { return Restyle(_style.minSize, std::max(size, 1.0F)); }

Text& Text::SetWeight(FontWeight weight) { return Restyle(_style.weight, weight); }

Text& Text::SetWrap(bool wrap) { return Restyle(_style.wrap, wrap); }

// Goes through `Restyle` because centred text is balanced, which changes its line breaks.
Text& Text::SetAlignment(Vec2 alignment) { return Restyle(_alignment, alignment); }

// Colour and offset move no line break, so the caches stay.
Text& Text::SetShadow(Color color, Vec2 offset) {
  Change(_shadowColor, color);
  Change(_shadowOffset, offset);
  return *this;
}

Text& Text::SetFit(Fit fit, Vec2 limit) {
  // A text without a fit has dropped out of the layout pass and has to be put back in.
  if (fit != Fit::None) LaysOutAgain();
  Change(_fit, fit);
  Change(_fitLimit, limit);
  return *this;
}

Vec2 Text::PreferredSize(float width) const {
  // Words too wide for the width are split here, unlike in the shrinking passes, and the height is
  // unlimited.
  return Typeset(_style.text, _style.size, {width, kUnlimited}, true).extent;
}

std::vector<std::string> Text::Lines() const {
  std::vector<std::string> lines;
  for (const auto& line : Fitted().lines) lines.push_back(line.text);
  return lines;
}

void Text::FitToContent() {
  if (_fit == Fit::None) return;
  Node& node = GetNode();
  // A fitted side may grow to its limit, while the other side is bound by the node's present size.
  const Vec2 room{FitsWidth(_fit) ? _fitLimit.x : node.Size().x, FitsHeight(_fit) ? _fitLimit.y : node.Size().y};
  if (!_measured || _measured->room != room) _measured = Shrunk(room);
  // Rounded up so that the node is not narrower than its text: 120.3 becomes 121, unless the limit
  // is lower.
  if (FitsWidth(_fit)) node.SetWidth(std::min(std::ceil(_measured->extent.x), room.x));
  if (FitsHeight(_fit)) node.SetHeight(std::min(std::ceil(_measured->extent.y), room.y));
}

void Text::Paint(Painter& painter) const {
  const Block& block = Fitted();
  const Rect& rect = GetNode().LocalRect();
  // y points up, so an alignment of 1 puts the block's top at the rectangle's top and 0 puts its
  // foot at the bottom. At size 100 with capitals of 0.7 em, the first baseline lies 95 below the
  // top, leaving 25 free above and below the capitals in a line of 120.
  const float top = rect.y + (rect.height - block.extent.y) * _alignment.y + block.extent.y;
  // Centring the capitals in the line's box, rather than the font's own box, is what looks centred.
  const float firstBaseline = top - (kLineHeight + Display().Metrics(_style.weight).capHeight) * block.size / 2;

  const auto draw = [&](Painter& target, Vec2 offset) {
    float baseline = firstBaseline;
    for (const auto& line : block.lines) {
      const Vec2 origin{rect.x + (rect.width - line.width) * _alignment.x, baseline};
      if (!line.text.empty()) target.Draw(DrawText{line.text, origin + offset, block.size, _style.weight});
      baseline -= kLineHeight * block.size;
    }
  };
  // Drawn first, so that the text covers its shadow.
  if (_shadowColor.a > 0) {
    Painter shadow = painter.InColor(_shadowColor);
    draw(shadow, _shadowOffset);
  }
  draw(painter, {0, 0});
}

Text::Block Text::Typeset(const std::string& text, float size, Vec2 room, bool splitWords) const {
  Block block{.room = room, .size = size};
  if (text.empty()) return block;
  const auto widthOf = [&](const std::string& line) { return Display().MeasureText(line, _style.weight) * size; };
  const auto fits = [&](const std::string& line) {
    // A node that has no width yet does not wrap, as otherwise every word would get its own line.
    return !_style.wrap || room.x <= 0 || widthOf(line) <= room.x + kTolerance;
  };
  for (const auto& paragraph : Split(ReplaceAll(text, "\r", ""), '\n')) {
    auto lines = Wrap(paragraph, splitWords, fits);
    if (_alignment.x == Anchor::Center.x) lines = Balance(paragraph, std::move(lines), widthOf);
    for (auto& line : lines) {
      const float width = widthOf(line);
      block.extent = {std::max(block.extent.x, width), block.extent.y + kLineHeight * size};
      block.lines.push_back({std::move(line), width});
    }
  }
  // Three lines at size 50 are 180 high, yet fit a room of 172.5 thanks to the slack of 7.5.
  block.clipped = block.extent.x > room.x + kTolerance || block.extent.y - kLineSlack * size > room.y + kTolerance;
  return block;
}

Text::Block Text::Shrunk(const std::string& text, Vec2 room) const {
  Block block = Typeset(text, _style.size, room, false);
  // The lines are broken anew at each size, as smaller letters may need fewer. From 48 with a
  // minimum of 45 the sizes are 48, 46 and 45. The minimum starts as infinity, so nothing shrinks
  // until one is set.
  while (block.clipped && block.size > _style.minSize) {
    block = Typeset(text, std::max(block.size - kShrinkStep, _style.minSize), room, false);
  }
  return block;
}

Text::Block Text::Shrunk(Vec2 room) const {
  Block block = Shrunk(_style.text, room);
  if (!block.clipped) return block;
  if (!_style.shortText.empty()) {
    // The short text starts again at the full font size and is used only if it fits.
    if (Block shorter = Shrunk(_style.shortText, room); !shorter.clipped) return shorter;
  }
  // Breaking inside a word is the last resort, and only where it helps.
  Block split = Typeset(_style.text, block.size, room, true);
  // If even splitting does not help, the whole words are kept and the block stays marked as
  // clipped.
  return split.clipped ? block : split;
}

const Text::Block& Text::Fitted() const {
  const Vec2 room = GetNode().Size();
  if (!_fitted || _fitted->room != room) _fitted = Shrunk(room);
  return *_fitted;
}

// Not on waking: a text that is still hidden must follow the locale too.
LocalizedText::LocalizedText() { Own(Localization().LocaleChanged.Subscribe(this, &LocalizedText::Refresh)); }

void LocalizedText::Refresh() {
  // The key is empty until `SetKey`, and until then `_localize` may hold no function to call.
  if (!_key.empty()) GetNode().Require<Text>().SetText(_localize(_key));
}

}  // namespace mornetta
