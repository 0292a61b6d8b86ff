#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/core/math.hpp"

namespace mornetta {

struct Bitmap {
  Vec2Int size{0, 0};
  std::vector<std::uint8_t> rgba;  // top row first
};

// A picture: an SVG file, or pixels made at run time.
struct Picture {
  std::string key;
  std::filesystem::path file;
  Bitmap pixels;
  Vec2 size{0, 0};  // its natural size, in units
  Insets slice;     // the border that keeps its size when the picture is stretched
};
using Sprite = std::shared_ptr<const Picture>;

enum class FontWeight { Medium, Bold };

struct DrawPicture {
  Sprite sprite;         // none: a plain rectangle
  Rect rect;             // the whole picture is stretched over this
  float sliceScale = 0;  // the size of the border against its natural size; 0: not sliced

  bool operator==(const DrawPicture&) const = default;
};

struct DrawText {
  std::string line;   // UTF-8
  Vec2 origin{0, 0};  // the left end of the baseline
  float size = 0;     // the em, in units
  FontWeight weight = FontWeight::Bold;

  bool operator==(const DrawText&) const = default;
};

struct DrawItem {
  std::variant<DrawPicture, DrawText> shape;
  Affine transform;          // from the shape's units to screen pixels, y up
  Color color;               // multiplies the shape's own colours
  std::optional<Rect> clip;  // screen pixels, y up

  bool operator==(const DrawItem&) const = default;
};

// Items that fade as one, as a screen does when it opens: their colours already hold the fade. A renderer may draw them
// unfaded off the screen once and show that faded, which differs only where they overlap.
struct DrawFade {
  size_t begin = 0;
  size_t end = 0;  // of the items
  float alpha = 1;

  bool operator==(const DrawFade&) const = default;
};

// One frame's picture, back to front.
struct DrawList {
  Vec2Int size{0, 0};
  float pixelsPerUnit = 1;  // of a node that is not scaled
  Color background;
  std::vector<DrawItem> items;
  std::vector<DrawFade> fades;  // in order, none within another
  // Not drawn: pictures that may soon be shown in place of items or over them, as a disabled button's face once it is
  // enabled or a tile in a socket, which a display may rasterise while a frame has time, so that the frame that shows
  // one need not.
  std::vector<DrawItem> ahead;

  bool operator==(const DrawList&) const = default;
};

// Above and below the baseline, as positive parts of the em.
struct FontMetrics {
  float ascent = 0;
  float descent = 0;
  float capHeight = 0;
};

class IDisplay {
 public:
  virtual ~IDisplay() = default;

  // In pixels.
  virtual Vec2Int Size() const = 0;
  // The part that no notch or system bar covers, in pixels from the bottom left.
  virtual Rect SafeArea() const = 0;

  virtual FontMetrics Metrics(FontWeight weight) = 0;
  // The width of one line, in ems: the same at every size.
  virtual float MeasureText(std::string_view line, FontWeight weight) = 0;

  // `damage` holds what differs from the list presented before (see `Damage`); the rest is still on the screen.
  virtual void Present(const DrawList& list, const std::vector<Rect>& damage) = 0;
  // Draws off screen, at the list's own size.
  virtual Bitmap Capture(const DrawList& list) = 0;
};

inline IDisplay& Display() { return Ambient<IDisplay>::Get(); }

}  // namespace mornetta
