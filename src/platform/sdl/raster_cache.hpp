#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/ports/display.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/surfaces.hpp"
#include "platform/sdl/texture_atlas.hpp"
#include "platform/sdl/tint_state.hpp"

namespace mornetta {

enum class Sharpness {
  Exact,  // everything is rasterised at the size it is shown at
  Quick,  // what is changing its size is stretched from a raster at hand
  Draft,  // as Quick, and a large picture that is new starts coarse
};

// How a raster's pixels stand for the picture, which the cache finds as it makes them and the painter copies by.
struct Sampling {
  // With fewer pixels than it is made for (see `SoftLimit`), for faint colours alone or with no alpha of its own: each
  // stands for a square of `block` pixels a side.
  bool soft = false;
  int block = 1;
  // Of a sliced picture's parts: each slice that is stretched repeats one pixel along the way it is stretched, so that
  // copying the nearest pixel shows it exactly.
  bool even = false;
};

// A picture or a line of text at one size.
struct Raster {
  Vec2Int madeFor{0, 0};  // a picture's pixels; a text's em, in the font's steps
  Vec2Int size{0, 0};     // zero when there is nothing to draw
  int baseline = 0;
  bool opaque = false;
  Surface pixels;               // until they are uploaded to a texture that can be read back
  AtlasSlot shared;             // a small raster's place on a texture of many
  SdlPtr<SDL_Texture> texture;  // a large raster's own
  Sampling sampling;
  TintState tint;
  std::int64_t lastUsed = 0;
  Seconds cost{};  // of rasterising it
  // The rows at the bottom that are still to be rasterised, of a large picture that takes several frames.
  int missingRows = 0;
};

// Rasterises each thing once for each size at which it comes to rest, and forgets what has not been drawn for longest.
// A raster that it hands out is valid until the next call.
class RasterCache {
 public:
  explicit RasterCache(Fonts& fonts) : _fonts(fonts) {}

  // Once this long has passed since a frame began, be it drawing or rasterising, and it has rasterised something, what
  // has no raster yet is left out, and what has one at another size is stretched, until a later frame. Zero: no limit.
  void SetBudget(Seconds budget) { _budget = budget; }
  bool HasBudget() const { return _budget > Seconds::zero(); }

  void BeginFrame(const DrawList& list, Sharpness sharpness);
  // While it may not, it makes nothing and gives what it has as if the frame were out of time, and notes nothing as
  // stretched: a frame asks so whether it can draw a screen whole with what is made.
  void MayMake(bool may) { _mayMake = may; }
  // The rest of the frame keeps to the budget though it has rasterised nothing yet: one that draws a held screen at
  // last draws much, and the frames before made what it needed.
  void KeepToBudget() { _keepsToBudget = true; }
  // Whether the frame has spent its budget, be it drawing or rasterising.
  bool IsPastBudget() const { return _budget > Seconds::zero() && std::chrono::steady_clock::now() - _began > _budget; }
  // False when something was stretched that another frame would show sharp.
  bool EndFrame();

  // `scale` is in pixels to the unit, along each axis.
  // `color`: what it is to be drawn in, which a raster that has taken another colour into its pixels may not show.
  // `settled`: the colour it will have once its fade has ended, which where faint lets a soft picture be rasterised
  // small.
  Raster& Find(const DrawPicture& picture, Vec2 scale, std::uint32_t color = ~std::uint32_t{0},
               std::uint32_t settled = ~std::uint32_t{0});
  Raster& Find(const DrawText& text, float scale);
  // Keeps the raster that `Find` or, `inParts`, `FindParts` would give the picture at rest, and makes it if it has none
  // and the frame is not out of time, as one that has rasterised nothing is not. Gives whether it is whole.
  bool MakeReady(const DrawPicture& picture, Vec2 scale, std::uint32_t color, bool inParts);
  // A sliced picture at the scale of its border, to be drawn in its nine parts (see `CutSlices`).
  Raster& FindParts(const DrawPicture& picture, Vec2 scale, std::uint32_t color = ~std::uint32_t{0});
  // Whether the sliced picture may have even slices (see `Sampling::even`), which are then worth a raster of its parts:
  // until a raster of its parts has shown that they are not. Rasterised to find out first, at its own size, each such
  // picture cost a raster outside the frame's time as a screen opened.
  bool HasEvenSlices(const Sprite& sprite) const;

  std::int64_t Frame() const { return _frame; }
  // Whether the raster can be drawn in the colour (RGBA bytes): not brighter than what it has taken in, nor than faint
  // where it is soft.
  static bool CanShow(const Raster& raster, std::uint32_t color);
  // Whether the raster that `Find` gave last stands in for one of another size.
  bool GaveStandIn() const { return _gaveStandIn; }
  // Whether it is what `Find` gives when it has neither the raster nor time to make it: nothing.
  bool IsLeftOut(const Raster& raster) const { return &raster == &_missing; }
  // Whether the last frame ended within its budget, or rasterised nothing.
  bool HadTimeToSpare() const { return _hadTimeToSpare; }
  // How many SVG pictures and lines of text have been rasterised so far.
  int Rasterisations() const { return _rasterisations; }
  std::int64_t Bytes() const;

 private:
  // What is drawn, whatever its size.
  struct Subject {
    // A sliced picture is joined into a raster of its size from the source of its slices, or drawn in parts from one
    // of its own, which then has no pixels to give.
    enum class Kind { Whole, Sliced, SliceSource, Parts, Text };
    Kind kind = Kind::Whole;
    Sprite sprite;
    Vec2 extent{0, 0};  // of a sliced picture, in the units of its border
    std::string line;
    FontWeight weight = FontWeight::Bold;

    bool operator==(const Subject&) const = default;
  };
  struct SubjectHash {
    size_t operator()(const Subject& subject) const;
  };

  static Subject SubjectOf(const DrawPicture& picture);
  static Subject SubjectOf(const DrawText& text);
  Raster& Choose(const Subject& subject, Vec2 wanted, Vec2 unscaled, std::uint32_t color = ~std::uint32_t{0});
  Raster& StandIn(const Subject& subject, Vec2 wanted, std::optional<Vec2Int> nearest, size_t request);
  void Continue(const Subject& subject, Raster& raster);
  // Gives the one kept, which may have moved.
  Raster& ForgetCopies(const Subject& subject, Raster& kept);
  // Each frame rasterises something, so that the picture is finished in the end.
  bool IsOutOfTime() const {
    return !_mayMake || (_budget > Seconds::zero() && (_spent > Seconds::zero() || _keepsToBudget) &&
                         std::chrono::steady_clock::now() - _began > _budget);
  }
  Raster& Exactly(const Subject& subject, Vec2Int size);
  Raster Make(const Subject& subject, Vec2Int size);
  Surface MakeSliced(const Subject& subject, Vec2Int size);
  void KeepShown();
  void Trim();

  Fonts& _fonts;
  std::unordered_map<Subject, std::vector<Raster>, SubjectHash> _rasters;
  // What was stretched in this frame and in the one before: asked for twice at one size, a thing has come to rest.
  std::unordered_set<size_t> _stretched;
  std::unordered_set<size_t> _stretchedBefore;
  // Soft pictures with an alpha of their own, which drawn bright are rasterised whole.
  std::unordered_set<Sprite> _translucent;
  std::unordered_map<Sprite, bool> _evenSlices;  // as its rasters of parts found them
  Sharpness _sharpness = Sharpness::Exact;
  float _pixelsPerUnit = 1;
  std::int64_t _spareBytes = 0;
  std::int64_t _frame = 0;
  std::uint32_t _color = ~std::uint32_t{0};  // of what is being looked up
  bool _faint = false;                       // of what is being looked up
  int _rasterisations = 0;
  bool _gaveStandIn = false;
  bool _hadTimeToSpare = true;
  bool _mayMake = true;
  bool _keepsToBudget = false;  // in this frame
  Seconds _budget{};
  Seconds _spent{};                              // rasterising, in this frame
  std::chrono::steady_clock::time_point _began;  // this frame
  Raster _missing{.madeFor = {1, 1}};
  const DrawList* _list = nullptr;  // of the frame being drawn
};

}  // namespace mornetta
