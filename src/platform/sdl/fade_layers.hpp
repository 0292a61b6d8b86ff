#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/item_painter.hpp"
#include "platform/sdl/window_pictures.hpp"

namespace mornetta {

// In software a faded copy costs several plain ones, and a screen that fades in is many copies deep. Drawn unfaded off
// the screen once, a fade then costs one quick blend of a picture with no alpha of its own in each frame: what lies
// beneath it x (1 - alpha) + that with its items drawn unfaded over it x alpha. This differs from fading each item only
// where the items overlap, where it is what a fading screen should look like. A fade whose first item covers the screen
// is drawn alone; one that does not is drawn over what lies beneath it, which must then keep still, and only the
// topmost is.
class FadeLayers {
 public:
  FadeLayers(ItemPainter& painter, WindowPictures& pictures, RasterCache& cache, Fonts& fonts)
      : _painter(&painter), _pictures(&pictures), _cache(&cache), _fonts(&fonts) {}

  // Brings the pictures of the list's fades that are worth one up to date; none when `worth` is false. Where it may
  // `defer`, it stops drawing them once the frame has spent its budget, and gives false: the frames that hold a screen
  // back make its pictures ahead, so that the frame that shows it only blends them.
  bool Prepare(const DrawList& list, bool worth, const std::vector<Rect>& blurred, bool defer = false);
  // A frame begins, which may prepare more than once.
  void BeginFrame() { ++_frame; }
  bool IsEmpty() const { return _layers.empty(); }
  // Whether the item, drawn with the fade of `unfade` taken out, hides the whole screen.
  bool Covers(const DrawItem& item, float unfade);
  // What `Prepare` would take out of the fade's items as it draws them into its picture, none being worth one when
  // `worth` is false: the fade's alpha, or 1 where they are drawn faded one by one.
  float UnfadeOf(const DrawList& list, const DrawFade& fade, bool worth);
  // What of the list a region shows up to the end of the last layer in use: the items beneath a layer that covers the
  // screen drawn one by one, the rest copied. Gives the first item still to draw, or none where no layer is used.
  std::optional<size_t> Draw(const DrawList& list, const Rect& region);

 private:
  // A fade drawn unfaded off the screen.
  struct Layer {
    DrawFade fade;
    bool used = false;    // in this frame
    bool covers = false;  // its first item hides all that lies beneath it
    OffScreen unfaded;    // alone where it covers, else over `beneath`
    OffScreen beneath;
    std::uint64_t beneathSeen = 0;  // the frame in which `beneath` noted what it would show, not yet drawn
  };

  // Whether a picture of the fade may be worth its cost.
  static bool IsWorth(const DrawFade& fade);
  // Brings the picture up to date with the items, drawn with the fade of `unfade` taken out over the base or over the
  // background: where it is blurred, where they have changed, and `also`. Gives where it drew.
  std::vector<Rect> Paint(OffScreen& picture, const DrawList& list, size_t begin, size_t end, float unfade,
                          const OffScreen* base, std::vector<Rect> also);

  ItemPainter* _painter;
  WindowPictures* _pictures;
  RasterCache* _cache;
  Fonts* _fonts;
  std::vector<Layer> _layers;  // of the fades that are worth it, in order
  bool _defers = false;        // in this `Prepare`
  bool _deferred = false;      // something, in this `Prepare`
  bool _madeAhead = false;     // the last `Prepare` drew ahead of a held frame
  std::uint64_t _frame = 1;
};

}  // namespace mornetta
