#include "platform/sdl/raster_cache.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <utility>
#include <variant>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/core/console.hpp"

namespace mornetta {
namespace {

constexpr float kLongestSide = 4096;
constexpr auto kAnyColour = ~std::uint32_t{0};
// A soft picture drawn for good with at most this alpha (of 255) is rasterised with as few pixels as its look needs:
// its steps, stretched, are then within a few levels. Drawn brighter, as it will be once it has faded in, it gets a
// raster of its whole size.
constexpr std::uint32_t kFaintest = 77;
// Stretched, a raster is copied through a picture of the size it is drawn at, which costs a smaller one more than its
// memory is worth: a shop holds a dozen glows.
constexpr int kLeastSoftArea = 512 * 512;
constexpr float kLargestArea = 2048 * 2048;
constexpr float kLargestDraftArea = 256 * 256;
// With a budget, a larger picture is rasterised in bands of about this many pixels, as many a frame as the budget
// allows, and a draft stands in for it meanwhile: one large picture can take longer than a frame.
constexpr int kLeastBandedArea = 256 * 256;
constexpr int kBandArea = 64 * 1024;
constexpr float kLargestEm = 512 * Fonts::kStepsPerPixel;
// A raster may stand in for one that is up to this much larger.
constexpr float kGreatestStretch = 1.3F;
// Rasters that are not on the screen may take as much memory as an eighth of a screen's pixels: more raised the
// game's peak, on the board, by the menu's pictures, which take a few frames to rasterise again.
constexpr std::int64_t kPixelsPerSpareByte = 2;
constexpr std::int64_t kLeastSpareBytes = 256 << 10;
// Of those, one that took longer to rasterise is kept as if it had been drawn this many frames later for each
// millisecond, so that a large picture outlasts many lines of text.
constexpr double kFramesPerMillisecond = 60;

size_t Mix(size_t seed, Vec2 value) {
  for (const float part : {value.x, value.y}) seed = seed * 1000003 ^ std::hash<float>()(part);
  return seed;
}

Vec2Int Whole(Vec2 size) { return glm::max(Vec2Int(size + 0.5F), 1); }

// Whether the middle slices of the picture's pixels repeat their first column and row (see `Sampling::even`).
bool AreSlicesEven(const SDL_Surface& pixels, const Picture& picture) {
  const Vec2 scale = Vec2(SizeOf(pixels)) / picture.size;
  const auto& [left, right, top, bottom] = picture.slice;
  const auto cuts =
      CutSlices(SizeOf(pixels), {left * scale.x, right * scale.x, top * scale.y, bottom * scale.y}, SizeOf(pixels));
  const auto at = [&](int x, int y) {
    return static_cast<const Uint32*>(pixels.pixels)[static_cast<size_t>(y) * (pixels.pitch / 4) + x];
  };
  for (int y = 0; y < pixels.h; ++y) {
    for (int x = cuts.fromX[1] + 1; x < cuts.fromX[2]; ++x) {
      if (at(x, y) != at(cuts.fromX[1], y)) return false;
    }
  }
  for (int y = cuts.fromY[1] + 1; y < cuts.fromY[2]; ++y) {
    for (int x = 0; x < pixels.w; ++x) {
      if (at(x, y) != at(x, cuts.fromY[1])) return false;
    }
  }
  return true;
}

Vec2 Limited(Vec2 size, float area) {
  size = glm::min(size, kLongestSide);
  return size * std::min(1.0F, std::sqrt(area / (size.x * size.y)));
}

std::int64_t BytesOf(const Raster& raster) {
  constexpr std::int64_t kBookkeeping = 512;
  const auto copies =
      (raster.pixels ? 1 : 0) + (raster.texture || raster.shared ? 1 : 0) +
      std::ranges::count_if(raster.tint.copies, [](const auto& tint) { return tint.texture != nullptr; });
  return copies * 4 * raster.size.x * raster.size.y + kBookkeeping;
}

}  // namespace

size_t RasterCache::SubjectHash::operator()(const Subject& subject) const {
  return Mix(std::hash<Sprite>()(subject.sprite) ^ std::hash<std::string>()(subject.line), subject.extent);
}

void RasterCache::BeginFrame(const DrawList& list, Sharpness sharpness) {
  ++_frame;
  _sharpness = sharpness;
  _pixelsPerUnit = list.pixelsPerUnit;
  _spareBytes = std::max(kLeastSpareBytes, std::int64_t{list.size.x} * list.size.y / kPixelsPerSpareByte);
  _stretchedBefore = std::exchange(_stretched, {});
  _spent = {};
  _keepsToBudget = false;
  _began = std::chrono::steady_clock::now();
  _list = &list;
}

bool RasterCache::EndFrame() {
  // Only what is rasterised takes more memory, so a frame of an animation, which rasterises nothing, need not look.
  if (_spent > Seconds::zero()) {
    KeepShown();
    Trim();
  }
  _hadTimeToSpare = !IsOutOfTime();
  _list = nullptr;
  return _stretched.empty();
}

// A frame that redraws a part of the screen draws only what lies there, but the rest is still shown, and drawn again
// when something passes over it, or when a fade is drawn anew: for each thing in the picture, what it was drawn with
// last counts as drawn now.
void RasterCache::KeepShown() {
  if (!_list) return;
  const auto keep = [&](const Subject& subject) {
    const auto found = _rasters.find(subject);
    if (found == _rasters.end() || found->second.empty()) return;
    const auto newest = std::ranges::max_element(found->second, {}, &Raster::lastUsed)->lastUsed;
    for (auto& raster : found->second) {
      if (raster.lastUsed == newest) raster.lastUsed = _frame;
    }
  };
  for (const auto& item : _list->items) {
    const auto* picture = std::get_if<DrawPicture>(&item.shape);
    if (picture && !picture->sprite) continue;
    const auto subject = picture ? SubjectOf(*picture) : SubjectOf(std::get<DrawText>(item.shape));
    keep(subject);
    // It may have been drawn in parts.
    if (subject.kind == Subject::Kind::Sliced) keep({.kind = Subject::Kind::Parts, .sprite = subject.sprite});
  }
}

RasterCache::Subject RasterCache::SubjectOf(const DrawPicture& picture) {
  Subject subject{.sprite = picture.sprite};
  if (picture.sliceScale > 0 && picture.sprite->slice != Insets()) {
    subject.kind = Subject::Kind::Sliced;
    // Rounded, because the same layout yields slightly different sizes as it moves.
    subject.extent = glm::max(glm::round(glm::abs(picture.rect.Size()) / picture.sliceScale * 4.0F) / 4.0F, 0.25F);
  }
  return subject;
}

RasterCache::Subject RasterCache::SubjectOf(const DrawText& text) {
  return {.kind = Subject::Kind::Text, .line = text.line, .weight = text.weight};
}

Raster& RasterCache::Find(const DrawPicture& picture, Vec2 scale, std::uint32_t color, std::uint32_t settled) {
  _faint = (settled >> 24) <= kFaintest && (color >> 24) <= kFaintest;
  const Vec2 units = glm::abs(picture.rect.Size());
  return Choose(SubjectOf(picture), Limited(units * scale, kLargestArea), Limited(units * _pixelsPerUnit, kLargestArea),
                color);
}

Raster& RasterCache::FindParts(const DrawPicture& picture, Vec2 scale, std::uint32_t color) {
  _faint = false;
  const Vec2 units = picture.sprite->size * picture.sliceScale;
  return Choose({.kind = Subject::Kind::Parts, .sprite = picture.sprite}, Limited(units * scale, kLargestArea),
                Limited(units * _pixelsPerUnit, kLargestArea), color);
}

bool RasterCache::MakeReady(const DrawPicture& picture, Vec2 scale, std::uint32_t color, bool inParts) {
  _faint = false;
  _color = color;
  const Subject subject =
      inParts ? Subject{.kind = Subject::Kind::Parts, .sprite = picture.sprite} : SubjectOf(picture);
  const Vec2 units = inParts ? picture.sprite->size * picture.sliceScale : glm::abs(picture.rect.Size());
  const Vec2Int size = Whole(glm::round(Limited(units * scale, kLargestArea) * 64.0F) / 64.0F);
  auto& rasters = _rasters[subject];
  const auto ready = std::ranges::find_if(
      rasters, [&](const Raster& raster) { return raster.madeFor == size && CanShow(raster, color); });
  if (ready == rasters.end() && IsOutOfTime()) return false;
  Raster& raster = ready != rasters.end() ? *ready : Exactly(subject, size);
  raster.lastUsed = _frame;
  if (raster.missingRows > 0 && !IsOutOfTime()) Continue(subject, raster);
  return raster.missingRows == 0;
}

bool RasterCache::HasEvenSlices(const Sprite& sprite) const {
  const auto found = _evenSlices.find(sprite);
  return found == _evenSlices.end() || found->second;
}

Raster& RasterCache::Find(const DrawText& text, float scale) {
  _faint = false;
  const auto em = [&](float pixelsPerUnit) {
    return Vec2(std::min(text.size * pixelsPerUnit * Fonts::kStepsPerPixel, kLargestEm));
  };
  return Choose(SubjectOf(text), em(scale), em(_pixelsPerUnit));
}

bool RasterCache::CanShow(const Raster& raster, std::uint32_t color) {
  if (raster.sampling.soft && !raster.opaque && (color >> 24) > kFaintest) return false;
  for (int shift = 0; shift < 32; shift += 8) {
    if (((color >> shift) & 0xFF) > ((raster.tint.baked >> shift) & 0xFF)) return false;
  }
  return true;
}

Raster& RasterCache::Choose(const Subject& subject, Vec2 wanted, Vec2 unscaled, std::uint32_t color) {
  // Rounding errors must not tip a size that lies between two pixels one way and then the other.
  wanted = glm::round(wanted * 64.0F) / 64.0F;
  const Vec2Int size = Whole(wanted);
  _gaveStandIn = false;
  Raster* exact = nullptr;
  Raster* nearest = nullptr;
  _color = color;
  for (auto& raster : _rasters[subject]) {
    if (!CanShow(raster, color)) continue;
    if (raster.madeFor == size) {
      if (!exact || raster.tint.baked == color) exact = &raster;
      continue;
    }
    const Vec2 reach = Vec2(raster.madeFor) * kGreatestStretch;
    if (raster.missingRows == 0 && reach.x >= wanted.x && reach.y >= wanted.y &&
        (!nearest || raster.madeFor.x < nearest->madeFor.x)) {
      nearest = &raster;
    }
  }
  const std::optional<Vec2Int> nearestSize = nearest ? std::optional(nearest->madeFor) : std::nullopt;

  const size_t request = Mix(SubjectHash()(subject), wanted);
  if (exact) {
    exact->lastUsed = _frame;
    if (exact->tint.baked == kAnyColour) exact = &ForgetCopies(subject, *exact);
    if (exact->missingRows > 0 && !IsOutOfTime()) Continue(subject, *exact);
    return exact->missingRows == 0 ? *exact : StandIn(subject, wanted, nearestSize, request);
  }
  if (IsOutOfTime()) {
    if (_mayMake) _stretched.insert(request);
    _gaveStandIn = true;
    if (!nearest) return _missing;
    nearest->lastUsed = _frame;
    return *nearest;
  }
  if (_sharpness == Sharpness::Exact || _stretchedBefore.contains(request)) {
    auto& raster = Exactly(subject, size);
    return raster.missingRows == 0 ? raster : StandIn(subject, wanted, nearestSize, request);
  }

  // Something that grows into view most likely ends unscaled.
  Vec2 standIn = glm::max(wanted, unscaled);
  if (_sharpness == Sharpness::Draft && subject.kind == Subject::Kind::Whole) {
    standIn = Limited(standIn, kLargestDraftArea);
  }
  auto& raster = Exactly(subject, nearestSize ? *nearestSize : Whole(standIn));
  // A large picture that grows into view goes on being rasterised at the size it will rest at.
  if (raster.missingRows > 0 && !IsOutOfTime()) Continue(subject, raster);
  if (raster.missingRows > 0) return StandIn(subject, wanted, nearestSize, request);
  if (raster.madeFor != size) _stretched.insert(request);
  _gaveStandIn = raster.madeFor != size;
  return raster;
}

// For a raster of `wanted` that is not finished: the nearest that is, or a draft.
Raster& RasterCache::StandIn(const Subject& subject, Vec2 wanted, std::optional<Vec2Int> nearest, size_t request) {
  if (_mayMake) _stretched.insert(request);
  _gaveStandIn = true;
  if (nearest) return Exactly(subject, *nearest);
  if (IsOutOfTime()) return _missing;
  return Exactly(subject, Whole(Limited(wanted, kLargestDraftArea)));
}

void RasterCache::Continue(const Subject& subject, Raster& raster) {
  const auto start = std::chrono::steady_clock::now();
  const int band = std::max(16, kBandArea / raster.size.x);
  bool failed = true;
  RunGuarded([&] {
    do {
      const int top = raster.size.y - raster.missingRows;
      const int rows = std::min(band, raster.missingRows);
      RasteriseRows(*subject.sprite, *raster.pixels, top, rows);
      raster.missingRows -= rows;
    } while (raster.missingRows > 0 && std::chrono::steady_clock::now() - _began < _budget);
    failed = false;
    if (raster.missingRows > 0) return;
    BleedEdges(*raster.pixels);
    raster.opaque = IsOpaque(*raster.pixels);
  });
  // A broken file is logged once, and leaves an empty raster.
  if (failed) raster = Raster{.madeFor = raster.madeFor, .lastUsed = raster.lastUsed};
  const Seconds spent = std::chrono::steady_clock::now() - start;
  raster.cost += spent;
  _spent += spent;
}

// A large picture that fades in by itself is asked for brighter in each frame, and gets a raster in each of the first
// colours that it takes in (see `Exactly`): once the one that takes in none is drawn, those of its size that were not
// drawn in this frame are copies that it can stand for.
Raster& RasterCache::ForgetCopies(const Subject& subject, Raster& kept) {
  auto& rasters = _rasters[subject];
  const auto isCopy = [&](const Raster& raster) {
    return &raster != &kept && raster.madeFor == kept.madeFor && raster.tint.baked != kAnyColour &&
           raster.lastUsed < _frame;
  };
  const auto at = &kept - rasters.data();
  const auto before = std::count_if(rasters.begin(), rasters.begin() + at, isCopy);
  std::erase_if(rasters, isCopy);
  return rasters[static_cast<size_t>(at - before)];
}

// Of the rasters at the size, one that holds the colour asked for, or else one that can show it. A raster drawn in
// another colour than the one it holds gets a second of its own; past that, one that holds none.
Raster& RasterCache::Exactly(const Subject& subject, Vec2Int size) {
  constexpr std::ptrdiff_t kMostColours = 2;
  auto& rasters = _rasters[subject];
  Raster* found = nullptr;
  for (auto& raster : rasters) {
    if (raster.madeFor == size && CanShow(raster, _color) && (!found || raster.tint.baked == _color)) found = &raster;
  }
  if (!found) {
    auto made = Make(subject, size);
    made.tint.bakeable = std::ranges::count(rasters, size, &Raster::madeFor) < kMostColours;
    found = &rasters.emplace_back(std::move(made));
  }
  found->lastUsed = _frame;
  return *found;
}

// A broken file is logged, and kept as an empty raster so that it is not logged again in every frame.
Raster RasterCache::Make(const Subject& subject, Vec2Int size) {
  const auto start = std::chrono::steady_clock::now();
  Raster raster{.madeFor = size};
  RunGuarded([&] {
    if (subject.kind == Subject::Kind::Sliced) {
      raster.pixels = MakeSliced(subject, size);
      return;
    }
    ++_rasterisations;
    // Made for the size it is shown at, though it has fewer pixels.
    Vec2Int pixels = size;
    const bool mayBeSoft = subject.kind == Subject::Kind::Whole && size.x * size.y > kLeastSoftArea &&
                           (_faint || !_translucent.contains(subject.sprite));
    if (const auto most = mayBeSoft ? SoftLimit(*subject.sprite) : std::nullopt;
        most && std::max(size.x, size.y) > *most) {
      // Each of its pixels stands for a square of whole pixels, so that any part of it is drawn as it is drawn whole.
      const int block = (std::max(size.x, size.y) + *most - 1) / *most;
      const Vec2Int fewer = (size + block - 1) / block;
      if (_faint) {
        pixels = fewer;
        raster.sampling.soft = true;
        raster.sampling.block = block;
      } else if (auto small = Rasterise(*subject.sprite, fewer); IsOpaque(*small)) {
        // Drawn bright, a picture with no alpha of its own, as a screen's backdrop, shows no steps either.
        raster.pixels = std::move(small);
        raster.sampling.soft = true;
        raster.sampling.block = block;
        return;
      } else {
        _translucent.insert(subject.sprite);
      }
    }
    if (_budget > Seconds::zero() && subject.kind == Subject::Kind::Whole && !subject.sprite->file.empty() &&
        pixels.x * pixels.y > kLeastBandedArea) {
      raster.pixels = NewSurface(pixels);
      raster.missingRows = pixels.y;
      return;
    }
    if (subject.kind == Subject::Kind::Text) {
      auto line = _fonts.Rasterise(subject.line, subject.weight, size.y);
      raster.pixels = std::move(line.pixels);
      raster.baseline = line.baseline;
    } else {
      raster.pixels = Rasterise(*subject.sprite, pixels);
    }
  });
  if (raster.pixels) raster.size = SizeOf(*raster.pixels);
  if (raster.pixels && raster.missingRows == 0) raster.opaque = IsOpaque(*raster.pixels);
  if (raster.pixels && subject.kind == Subject::Kind::Parts) {
    raster.sampling.even = AreSlicesEven(*raster.pixels, *subject.sprite);
    _evenSlices[subject.sprite] = raster.sampling.even;
  }
  raster.cost = std::chrono::steady_clock::now() - start;
  _spent += raster.cost;
  if (raster.missingRows > 0) Continue(subject, raster);
  return raster;
}

// The nine slices are joined into one raster, which shows no seams however it is then scaled or turned.
Surface RasterCache::MakeSliced(const Subject& subject, Vec2Int size) {
  const Picture& picture = *subject.sprite;
  // The longer side tells the scale best. A squashed picture has a scale for each axis.
  Vec2 scale = Vec2(size) / subject.extent;
  const float common = size.x > size.y ? scale.x : scale.y;
  const Vec2 error = glm::abs(subject.extent * common - Vec2(size));
  if (std::max(error.x, error.y) <= 1) scale = Vec2(common);

  // Made for its size alone, so that a picture is the same whatever the cache holds: a source of a size next to it,
  // taken when it was at hand, drew a tile's edge 20 levels apart in two windows.
  const Subject sourceSubject{Subject::Kind::SliceSource, subject.sprite};
  const Vec2Int sourceSize = Whole(Limited(picture.size * scale, kLargestArea));
  const auto& source = Exactly(sourceSubject, sourceSize);
  if (!source.pixels) return nullptr;

  const Vec2 pixels = Vec2(source.size) / picture.size;
  const auto& [left, right, top, bottom] = picture.slice;
  return StretchSliced(*source.pixels, {left * pixels.x, right * pixels.x, top * pixels.y, bottom * pixels.y}, size);
}

std::int64_t RasterCache::Bytes() const {
  std::int64_t bytes = 0;
  for (const auto& [subject, rasters] : _rasters) {
    for (const auto& raster : rasters) bytes += BytesOf(raster);
  }
  return bytes;
}

void RasterCache::Trim() {
  const auto worth = [](const Raster& raster) {
    return raster.lastUsed + static_cast<std::int64_t>(raster.cost / 1ms * kFramesPerMillisecond);
  };
  std::vector<std::pair<std::int64_t, std::int64_t>> idle;  // worth, and bytes
  std::int64_t bytes = 0;
  for (const auto& [subject, rasters] : _rasters) {
    for (const auto& raster : rasters) {
      if (raster.lastUsed < _frame) bytes += idle.emplace_back(worth(raster), BytesOf(raster)).second;
    }
  }
  if (bytes <= _spareBytes) return;

  std::ranges::sort(idle);
  std::int64_t forgetUpTo = 0;
  for (const auto& [value, size] : idle) {
    forgetUpTo = value;
    bytes -= size;
    if (bytes <= _spareBytes * 3 / 4) break;
  }
  for (auto& [subject, rasters] : _rasters) {
    std::erase_if(rasters,
                  [&](const Raster& raster) { return raster.lastUsed < _frame && worth(raster) <= forgetUpTo; });
  }
  std::erase_if(_rasters, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace mornetta
