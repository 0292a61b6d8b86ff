/*
 * Draws a sprite, or a plain rectangle, within its node's local rectangle. The setters store the
 * state through `Change`, and `Paint` reads it to shape the picture and clip it to the filled
 * part. `Shape` serves both the current and the next sprite, so the two share mode and slice
 * scale.
 */
#include "engine/ui/image.hpp"

#include <algorithm>

#include "engine/assets/asset_store.hpp"

namespace mornetta {

Image& Image::SetSprite(Sprite sprite) {
  Change(_sprite, std::move(sprite));
  return *this;
}

Image& Image::SetSprite(std::string_view key) { return SetSprite(Assets().GetSprite(key)); }

Image& Image::SetNext(Sprite sprite, Insets margins) {
  Change(_next, std::move(sprite));
  Change(_nextMargins, margins);
  return *this;
}

Image& Image::SetMode(ImageMode mode) {
  Change(_mode, mode);
  return *this;
}

Image& Image::SetSliceScale(float scale) {
  Change(_sliceScale, scale);
  return *this;
}

Image& Image::SetFillAmount(float amount) {
  // Written so that NaN, which fails the comparison, becomes 0 like a negative amount.
  Change(_fillAmount, amount > 0 ? std::min(amount, 1.0F) : 0.0F);
  return *this;
}

Image& Image::SetFillOrigin(FillOrigin origin) {
  Change(_fillOrigin, origin);
  return *this;
}

Image& Image::SetNativeSize() {
  if (_sprite) GetNode().SetSize(_sprite->size);
  return *this;
}

void Image::Paint(Painter& painter) const {
  const Rect& rect = GetNode().LocalRect();
  if (rect.IsEmpty()) return;
  // `Cover` needs the clip even when full, because its picture can reach beyond the rectangle.
  if (_fillAmount < 1 || _mode == ImageMode::Cover) {
    painter.ClippedTo(FilledPart(rect)).Draw(Shape(_sprite, rect));
  } else {
    painter.Draw(Shape(_sprite, rect));
  }
  if (!_next || (_next == _sprite && _nextMargins == Insets())) return;
  const auto& [left, right, top, bottom] = _nextMargins;
  painter.DrawAhead(
      Shape(_next, {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom}));
}

DrawPicture Image::Shape(const Sprite& sprite, const Rect& rect) const {
  if (!sprite) return {nullptr, rect};
  if (_mode != ImageMode::Stretch) {
    const Vec2 ratio = rect.Size() / sprite->size;
    // A 100 by 50 sprite in a 200 by 200 rectangle has the ratios 2 and 4: `Fit` draws it 200 by
    // 100, `Cover` 400 by 200.
    const float scale = _mode == ImageMode::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 half = sprite->size * scale / 2.0F;
    return {sprite, Rect::FromCorners(rect.Center() - half, rect.Center() + half)};
  }
  const Insets& slice = sprite->slice;
  if (slice == Insets()) return {sprite, rect};
  // Borders of 20 and 20 in a width of 30 give 0.75, so they shrink until they meet and do not
  // overlap.
  const Vec2 room = rect.Size() / Vec2(slice.left + slice.right, slice.top + slice.bottom);
  return {sprite, rect, std::min({_sliceScale, room.x, room.y})};
}

Rect Image::FilledPart(Rect rect) const {
  // At a fill of 0.25 from the right, a width of 200 moves `x` by 150 and leaves 50.
  const Vec2 empty = rect.Size() * (1 - _fillAmount);
  if (_fillOrigin == FillOrigin::Right) rect.x += empty.x;
  if (_fillOrigin == FillOrigin::Top) rect.y += empty.y;
  const bool horizontal = _fillOrigin == FillOrigin::Left || _fillOrigin == FillOrigin::Right;
  (horizontal ? rect.width : rect.height) *= _fillAmount;
  return rect;
}

}  // namespace mornetta
