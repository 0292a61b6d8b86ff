#pragma once

#include <string_view>

#include "engine/scene/graphic.hpp"

namespace mornetta {

enum class ImageMode {
  Stretch,  // fills the rectangle; a picture with a slice keeps its border
  Fit,      // whole and in proportion, in the middle of the rectangle
  Cover,    // in proportion, cut to the rectangle
};

// The edge that a partly filled image grows from.
enum class FillOrigin { Left, Right, Bottom, Top };

// A picture, or with none a plain rectangle, tinted by the graphic's colour.
class Image final : public Graphic {
 public:
  explicit Image(Color color = {}) { SetColor(color); }
  explicit Image(Sprite sprite, Color color = {}) { SetSprite(std::move(sprite)).SetColor(color); }
  explicit Image(std::string_view key, Color color = {}) { SetSprite(key).SetColor(color); }

  const Sprite& GetSprite() const { return _sprite; }
  Image& SetSprite(Sprite sprite);
  Image& SetSprite(std::string_view key);
  // A picture that may soon be shown instead of it, or over it, which the display may make ready beforehand: in its
  // rectangle less `margins`, which reach out where negative. None: the next is not known.
  Image& SetNext(Sprite sprite, Insets margins = {});
  Image& SetColor(Color color) { return static_cast<Image&>(Graphic::SetColor(color)); }
  Image& SetMode(ImageMode mode);
  // The size of a sliced picture's border against its natural size. It shrinks further in too small a rectangle.
  Image& SetSliceScale(float scale);

  float FillAmount() const { return _fillAmount; }
  Image& SetFillAmount(float amount);
  Image& SetFillOrigin(FillOrigin origin);

  // Gives the node the picture's natural size.
  Image& SetNativeSize();

  void Paint(Painter& painter) const override;

 private:
  DrawPicture Shape(const Sprite& sprite, const Rect& rect) const;
  Rect FilledPart(Rect rect) const;

  Sprite _sprite;
  Sprite _next;
  Insets _nextMargins;
  ImageMode _mode = ImageMode::Stretch;
  float _sliceScale = 1;
  float _fillAmount = 1;
  FillOrigin _fillOrigin = FillOrigin::Left;
};

}  // namespace mornetta
