#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ports/display.hpp"
#include "platform/sdl/drawing_backend.hpp"
#include "platform/sdl/fade_layers.hpp"
#include "platform/sdl/flight_underlay.hpp"
#include "platform/sdl/item_painter.hpp"
#include "platform/sdl/raster_cache.hpp"
#include "platform/sdl/tinted_textures.hpp"
#include "platform/sdl/window_pictures.hpp"

namespace mornetta {

// Draws lists with an SDL renderer, be it a window's or one in software. Upright things land on whole pixels, so that
// at rest they are sharp and cost a plain copy. In software, fades are drawn unfaded off the screen and blended
// (`FadeLayers`), and what keeps still beneath a few items that move is drawn off the screen once (`FlightUnderlay`).
class Renderer {
 public:
  // How long into a frame a window may go on rasterising, so that a new screen does not hold up its first frames. A
  // screen that fades in draws the whole window besides, and a picture begun in time may end well past it: such a
  // frame stays within a 60 Hz frame's time (docs/performance.md, Time in a frame).
  static constexpr Seconds kWindowRasterBudget = 4ms;

  // `rasterBudget`: see `RasterCache::SetBudget`.
  Renderer(SDL_Renderer& renderer, Fonts& fonts, Seconds rasterBudget = {});

  // False when drawing the same list again would make it sharper.
  bool Draw(const DrawList& list, Sharpness sharpness);
  // Draws only within the regions (pixels, y up), and leaves the rest of the target as it was.
  bool Draw(const DrawList& list, Sharpness sharpness, std::vector<Rect> regions);

  const RasterCache& Cache() const { return _cache; }
  // Where the last `Draw` stretched a raster that stands in for a sharper one (pixels, y up).
  const std::vector<Rect>& StretchedAreas() const { return _painter.Stretched(); }
  // Where the target shows something stretched or left out, by all the draws so far, which drawn there again at
  // `Sharpness::Exact` would be sharp (pixels, y up).
  const std::vector<Rect>& BlurredAreas() const { return _blurredAreas; }
  // Whether drawing the last list again would do nothing: it shows nothing stretched or left out, and every picture
  // that it names ahead is made, which drawing it again does while it has time, though it draws no region.
  bool IsSettled() const { return _blurredAreas.empty() && _aheadReady; }
  // Where the target shows nothing for a picture that a frame had no time to rasterise (pixels, y up).
  const std::vector<Rect>& LeftOutAreas() const { return _leftOutAreas; }
  // What to draw for the damage: with what earlier frames left out, once one has had time to spare, so that a
  // picture that a busy frame left out does not wait for the screen to come to rest.
  std::vector<Rect> Regions(std::vector<Rect> damage) const;
  const TextureAtlas& Atlas() const { return _atlas; }
  // The window rests: what is kept for the next fade, and what lay beneath the last flight, go.
  void Rest() {
    _pictures.LetSpareGo();
    _underlay.Forget();
  }

 private:
  using Shapes = std::vector<decltype(DrawItem::shape)>;
  // Items from `first`, to `second`.
  using Span = std::pair<size_t, size_t>;

  // Draws the list within the regions, leaving the rest of the target as it was; gives where it drew, and whether a
  // fade was blended as one picture.
  std::pair<std::vector<Rect>, bool> Paint(const DrawList& list, const std::vector<Rect>& regions);
  // The topmost plain fill that would hide all of the screen were it opaque, and its alpha: the cover that hides a
  // change of screens, or the dim behind a dialog.
  std::optional<std::pair<size_t, float>> TopCover(const DrawList& list);
  // The screens and dialogs of the list, which are drawn whole or not at all: the fades, what a cover that begins to
  // fade out shows, and those held back before.
  std::vector<Span> GroupsOf(const DrawList& list, const std::optional<std::pair<size_t, float>>& cover) const;

  SDL_Renderer* _sdl;
  std::unique_ptr<DrawingBackend> _backend;  // chosen once, for the SDL renderer's kind
  TextureAtlas _atlas;                       // outlives the rasters on it
  RasterCache _cache;
  TintedTextures _textures;
  ItemPainter _painter;
  WindowPictures _pictures;
  FadeLayers _layers;
  FlightUnderlay _underlay;
  Rect _screen;
  std::vector<Rect> _blurredAreas;
  std::vector<Rect> _leftOutAreas;
  bool _aheadReady = true;
  // Groups that a frame had no time to rasterise whole, which are not drawn until they can be: a dialog that opens is
  // not shown as an empty card with its texts.
  std::vector<Shapes> _held;
  int _framesAhead = 0;        // since the held groups lacked no raster, that drew their fades' pictures
  bool _hidesBeneath = false;  // the window shows an opaque cover over what lies beneath it
  DrawList _shown;             // what the target shows, as far as it was drawn
};

}  // namespace mornetta
