#include "platform/sdl/item_painter.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include <SDL.h>
#include <glm/common.hpp>

#include "platform/sdl/paint_geometry.hpp"
#include "platform/sdl/surfaces.hpp"

namespace mornetta {
namespace {

using paint::IsUpright;
using paint::ScaleOf;
using paint::Snap;
using paint::SnapEdges;
using paint::ToSdl;
using paint::UnfadedColor;

// Of a source's pixels stretched along one axis, from `start` over `length` target pixels, those that fall within
// [`least`, `most`) of the target: the pixels cut by either end of it each get a part of their own, and those between
// share one.
struct Span {
  int from = 0;  // source pixels
  int count = 0;
  int to = 0;  // target pixels
  int size = 0;
};

std::vector<Span> SpansWithin(float start, float length, int from, int count, int least, int most) {
  const float step = length / static_cast<float>(count);
  const float low = std::max(start, static_cast<float>(least));
  const float high = std::min(start + length, static_cast<float>(most));
  if (high <= low || count <= 0) return {};
  const int first = std::clamp(static_cast<int>(std::floor((low - start) / step)), 0, count - 1);
  const int last = std::clamp(static_cast<int>(std::ceil((high - start) / step)), first + 1, count);
  const auto edge = [&](int pixel) {
    return static_cast<int>(std::lround(std::clamp(start + static_cast<float>(pixel) * step, low, high)));
  };
  std::array cuts{first, first + 1, std::max(first + 1, last - 1), last};
  std::vector<Span> spans;
  for (size_t index = 0; index + 1 < cuts.size(); ++index) {
    const int to = edge(cuts[index]);
    const int size = edge(cuts[index + 1]) - to;
    if (cuts[index + 1] > cuts[index] && size > 0) {
      spans.push_back({from + cuts[index], cuts[index + 1] - cuts[index], to, size});
    }
  }
  return spans;
}

// Each part of the source that a column and a row of spans give, to where they give it.
void CopySpans(SDL_Renderer& sdl, SDL_Texture& texture, const std::vector<Span>& columns,
               const std::vector<Span>& rows) {
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      const SDL_Rect from{column.from, row.from, column.count, row.count};
      const SDL_Rect to{column.to, row.to, column.size, row.size};
      SDL_RenderCopy(&sdl, &texture, &from, &to);
    }
  }
}

// Neither next to nothing, nor absurdly large, nor not a number.
bool IsDrawable(Vec2 pixels) { return pixels.x >= 0.25F && pixels.y >= 0.25F && pixels.x + pixels.y < 1e5F; }

}  // namespace

// Where a raster goes, in screen pixels with y up.
struct ItemPainter::Placement {
  Placement(const Rect& rect, const Affine& transform)
      : center(transform.Apply(rect.Center())), size(glm::abs(rect.Size()) * ScaleOf(transform)) {
    const Vec2 right = transform.xAxis * rect.width;
    const Vec2 up = transform.yAxis * rect.height;
    if (IsUpright(transform)) {
      flip = (right.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (up.y < 0 ? SDL_FLIP_VERTICAL : 0);
    } else {
      clockwise = -std::atan2(right.y, right.x) * 180 / std::numbers::pi;
      flip = right.x * up.y < right.y * up.x ? SDL_FLIP_VERTICAL : 0;
    }
  }

  Vec2 center;
  Vec2 size;
  double clockwise = 0;
  int flip = 0;
};

void ItemPainter::ClipTo(const Rect& region) {
  const auto pixels = SnapEdges(region, _screen.height);
  SDL_RenderSetClipRect(_sdl, &pixels);
}

void ItemPainter::FillBackground(const Rect& region, Color background) {
  const auto color = ToSdl(background);
  const auto pixels = SnapEdges(region, _screen.height);
  ClipTo(region);
  SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_sdl, color.r, color.g, color.b, 255);
  SDL_RenderFillRect(_sdl, &pixels);
}

void ItemPainter::DrawItems(const DrawList& list, size_t begin, size_t end, const PaintPass& pass) {
  if (!pass.trial) ClipTo(pass.region);
  Rect visible = pass.region;
  auto fade = list.fades.begin();
  for (size_t index = begin; index < end; ++index) {
    const auto& item = list.items[index];
    if (ToSdl(UnfadedColor(item.color, pass.unfade)).a == 0) continue;
    while (fade != list.fades.end() && fade->end <= index) ++fade;
    const bool inFade = fade != list.fades.end() && fade->begin <= index && fade->alpha < 1;
    const RasterUse use{.fading = pass.unfade == 1 && inFade, .once = pass.once};
    if (const Rect clip = item.clip ? item.clip->Intersection(pass.region) : pass.region; clip != visible) {
      const auto pixels = SnapEdges(clip, _screen.height);
      visible = SDL_RectEmpty(&pixels) ? Rect() : clip;
      if (!pass.trial) SDL_RenderSetClipRect(_sdl, &pixels);
    }
    // Its own alpha, once its fade has ended.
    const float alpha = UnfadedColor(item.color, pass.unfade).a / (use.fading ? fade->alpha : 1);
    if (visible.IsEmpty()) continue;
    if (const auto* picture = std::get_if<DrawPicture>(&item.shape)) {
      Draw(*picture, item, visible, pass, use, alpha);
    } else {
      Draw(std::get<DrawText>(item.shape), item, visible, pass, use);
    }
  }
}

void ItemPainter::Draw(const DrawPicture& picture, const DrawItem& item, const Rect& visible, const PaintPass& pass,
                       RasterUse use, float ownAlpha) {
  // Most items lie outside what is redrawn, so that is asked first.
  if (item.transform.Bounds(picture.rect).Intersection(visible).IsEmpty()) return;
  const Placement placement(picture.rect, item.transform);
  if (!IsDrawable(placement.size)) return;
  if (!picture.sprite) {
    if (!pass.trial) Fill(picture.rect, item, pass);
    return;
  }
  const Color color = UnfadedColor(item.color, pass.unfade);
  if (InParts(picture, placement) && _cache->HasEvenSlices(picture.sprite) &&
      DrawParts(picture, item, placement, visible, color, use, pass.trial)) {
    return;
  }
  auto& raster = _cache->Find(picture, ScaleOf(item.transform), std::bit_cast<std::uint32_t>(ToSdl(color)),
                              std::bit_cast<std::uint32_t>(ToSdl(color.WithAlpha(ownAlpha))));
  if (_cache->GaveStandIn()) _stretched.push_back(item.transform.Bounds(picture.rect).Intersection(visible));
  if (_cache->IsLeftOut(raster)) {
    _leftOut.push_back(item.transform.Bounds(picture.rect).Intersection(visible));
    ++_leftOutCount;
  }
  if (!pass.trial) Copy(raster, placement, color, use);
}

bool ItemPainter::CanDrawWhole(const DrawList& list, size_t begin, size_t end, float unfade, bool make) {
  // What it finds is noted by the pass that draws.
  const size_t stretched = _stretched.size();
  const size_t leftOut = _leftOut.size();
  const int leftOutCount = _leftOutCount;
  _cache->MayMake(make);
  DrawItems(list, begin, end, {.region = _screen, .unfade = unfade, .trial = true});
  _cache->MayMake(true);
  const bool whole = _leftOutCount == leftOutCount;
  _stretched.resize(stretched);
  _leftOut.resize(leftOut);
  return whole;
}

bool ItemPainter::MakeReady(const DrawList& list) {
  bool ready = true;
  for (const auto& item : list.ahead) {
    const auto* picture = std::get_if<DrawPicture>(&item.shape);
    if (!picture || !picture->sprite) continue;
    const Placement placement(picture->rect, item.transform);
    if (!IsDrawable(placement.size)) continue;
    const bool inParts = InParts(*picture, placement) && _cache->HasEvenSlices(picture->sprite);
    ready = _cache->MakeReady(*picture, ScaleOf(item.transform), std::bit_cast<std::uint32_t>(ToSdl(item.color)),
                              inParts) &&
            ready;
  }
  return ready;
}

bool ItemPainter::InParts(const DrawPicture& picture, const Placement& placement) const {
  return picture.sliceScale > 0 && picture.sprite->slice != Insets() &&
         _backend->DrawsInParts(placement.size, placement.clockwise == 0 && placement.flip == 0);
}

bool ItemPainter::DrawParts(const DrawPicture& picture, const DrawItem& item, const Placement& placement,
                            const Rect& visible, Color color, RasterUse use, bool trial) {
  auto& raster = _cache->FindParts(picture, ScaleOf(item.transform), std::bit_cast<std::uint32_t>(ToSdl(color)));
  const Rect bounds = item.transform.Bounds(picture.rect).Intersection(visible);
  if (_cache->IsLeftOut(raster)) {
    _leftOut.push_back(bounds);
    ++_leftOutCount;
    return true;
  }
  if (!raster.sampling.even || raster.size.x < 2 || raster.size.y < 2) return false;
  if (_cache->GaveStandIn()) _stretched.push_back(bounds);
  const auto [texture, part] = trial ? TextureSource{} : _textures->SourceOf(raster, ToSdl(color), use);
  if (!trial && !texture) return true;
  const Vec2Int size = glm::max(Vec2Int(glm::round(placement.size)), 1);
  const Vec2Int corner{Snap(placement.center.x - static_cast<float>(size.x) / 2),
                       Snap(_screen.height - placement.center.y - static_cast<float>(size.y) / 2)};
  const Vec2Int origin = part ? Vec2Int{(*part)[0], (*part)[1]} : Vec2Int{0, 0};
  const Vec2 pixels = Vec2(raster.size) / picture.sprite->size;
  const auto& [left, right, top, bottom] = picture.sprite->slice;
  const auto [fromX, fromY, toX, toY] =
      CutSlices(raster.size, {left * pixels.x, right * pixels.x, top * pixels.y, bottom * pixels.y}, size);
  // Where there is no room for the border it is shrunk, and not even.
  const auto keeps = [](const std::array<int, 4>& from, const std::array<int, 4>& to) {
    return to[1] == from[1] && to[3] - to[2] == from[3] - from[2];
  };
  if (!keeps(fromX, toX) || !keeps(fromY, toY)) return false;
  if (trial) return true;
  if (raster.opaque && color.a >= 1 && !part) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  const SDL_Rect clip = ClipWithin();
  // Along one axis, a part within the clip: one that keeps its size is cut where the clip cuts it, and one that is
  // stretched, being even along the way, from all of its pixels. SDL, which rounds where a stretched part that it
  // clips begins, lost a strip of three rows across a stretched edge.
  const auto within = [](int& from, int& fromLength, int& to, int& toLength, int low, int high) {
    const int begin = std::max(to, low);
    const int end = std::min(to + toLength, high);
    if (fromLength == toLength) {
      from += begin - to;
      fromLength = end - begin;
    }
    to = begin;
    toLength = end - begin;
    return toLength > 0 && fromLength > 0;
  };
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      SDL_Rect from{origin.x + fromX[x], origin.y + fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]};
      SDL_Rect to{corner.x + toX[x], corner.y + toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]};
      if (within(from.x, from.w, to.x, to.w, clip.x, clip.x + clip.w) &&
          within(from.y, from.h, to.y, to.h, clip.y, clip.y + clip.h)) {
        SDL_RenderCopy(_sdl, texture, &from, &to);
      }
    }
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return true;
}

void ItemPainter::Draw(const DrawText& text, const DrawItem& item, const Rect& visible, const PaintPass& pass,
                       RasterUse use) {
  const Vec2 scale = ScaleOf(item.transform);
  // No glyph is wider than this, so a line that is scrolled away need not be rasterised to be left out.
  const float reach = 1.5F * text.size;
  const Rect bounds{text.origin.x - reach, text.origin.y - reach, reach * static_cast<float>(text.line.size() + 1),
                    2 * reach};
  if (!IsDrawable(scale * text.size / 4.0F) || item.transform.Bounds(bounds).Intersection(visible).IsEmpty()) return;

  auto& raster = _cache->Find(text, scale.y);
  if (_cache->IsLeftOut(raster)) ++_leftOutCount;
  float unitsPerPixel = text.size * Fonts::kStepsPerPixel / static_cast<float>(raster.madeFor.y);
  // Within one step of the font's sizes, the raster is shown as it is.
  if (std::abs(text.size * scale.y * Fonts::kStepsPerPixel - static_cast<float>(raster.madeFor.y)) < 1) {
    unitsPerPixel = 1 / scale.y;
  }
  const Vec2 size = Vec2(raster.size) * unitsPerPixel;
  const float top = text.origin.y + static_cast<float>(raster.baseline) * unitsPerPixel;
  const Rect rect{text.origin.x, top - size.y, size.x, size.y};
  // Where the glyphs are, as what is left out shows nothing.
  if (_cache->GaveStandIn()) {
    _stretched.push_back(item.transform.Bounds(raster.size.x > 0 ? rect : bounds).Intersection(visible));
  }
  if (!pass.trial) Copy(raster, Placement(rect, item.transform), UnfadedColor(item.color, pass.unfade), use);
}

void ItemPainter::Fill(const Rect& rect, const DrawItem& item, const PaintPass& pass) {
  const auto color = ToSdl(UnfadedColor(item.color, pass.unfade));
  SDL_SetRenderDrawBlendMode(_sdl, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (IsUpright(item.transform)) {
    auto pixels = SnapEdges(item.transform.Bounds(rect).Intersection(_screen), _screen.height);
    // A hairline stays visible.
    pixels.w = std::max(pixels.w, 1);
    pixels.h = std::max(pixels.h, 1);
    if (_backend->Washes(color.a, pixels.w * pixels.h)) {
      Wash(pixels, color);
      return;
    }
    SDL_SetRenderDrawColor(_sdl, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(_sdl, &pixels);
    return;
  }
  const auto corner = [&](float x, float y) {
    const Vec2 at = item.transform.Apply(rect.Min() + rect.Size() * Vec2(x, y));
    return SDL_Vertex{{at.x, _screen.height - at.y}, color, {}};
  };
  const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(_sdl, nullptr, corners.data(), corners.size(), kTriangles.data(), kTriangles.size());
}

// A dim over the screen is copied from strips of its colour, where that is quicker (see `DrawingBackend::Washes`).
void ItemPainter::Wash(const SDL_Rect& pixels, SDL_Color color) {
  constexpr int kRows = 32;
  const std::uint32_t rgb = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
  Vec2Int size{0, 0};
  if (_wash) SDL_QueryTexture(_wash.get(), nullptr, nullptr, &size.x, &size.y);
  if (!_wash || size.x < pixels.w || _washed != rgb) {
    size = {std::max({size.x, pixels.w, static_cast<int>(_screen.width)}), kRows};
    _wash.reset(SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!_wash) return;
    const std::vector<std::uint32_t> strip(static_cast<size_t>(size.x) * size.y, 0xFF000000 | rgb);
    SDL_UpdateTexture(_wash.get(), nullptr, strip.data(), size.x * 4);
    _washed = rgb;
  }
  SDL_SetTextureBlendMode(_wash.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(_wash.get(), color.a);
  for (int top = pixels.y; top < pixels.y + pixels.h; top += kRows) {
    const SDL_Rect source{0, 0, pixels.w, std::min(kRows, pixels.y + pixels.h - top)};
    const SDL_Rect target{pixels.x, top, source.w, source.h};
    SDL_RenderCopy(_sdl, _wash.get(), &source, &target);
  }
}

// SDL stretches a copy that reaches past the target's edges into a picture of its whole size first, in each frame: a
// large glow at the side of the screen took a picture of its whole size and drew all of itself wherever a part of it
// was drawn. Only what lies within the target is copied instead, in up to nine parts.
void ItemPainter::CopyWithin(SDL_Texture& texture, const SDL_Rect& source, const SDL_FRect& target) {
  const bool within =
      target.x >= 0 && target.y >= 0 && target.x + target.w <= _screen.width && target.y + target.h <= _screen.height;
  if (within) return (void)SDL_RenderCopyF(_sdl, &texture, &source, &target);
  CopySpans(*_sdl, texture, SpansWithin(target.x, target.w, source.x, source.w, 0, static_cast<int>(_screen.width)),
            SpansWithin(target.y, target.h, source.y, source.h, 0, static_cast<int>(_screen.height)));
}

// Each source pixel as a square of `block` pixels from `at`, within the clip and the target, in parts that SDL need not
// clip: where it clips a stretched copy, it rounds where the part begins in the source, and a frame that draws a part
// of the window would not draw it as it draws the whole.
void ItemPainter::CopyBlocks(SDL_Texture& texture, const SDL_Rect& source, Vec2Int at, int block,
                             const SDL_Rect& within) {
  const auto spans = [&](int start, int from, int count, int least, int length) {
    return SpansWithin(static_cast<float>(start), static_cast<float>(count * block), from, count, least,
                       least + length);
  };
  CopySpans(*_sdl, texture, spans(at.x, source.x, source.w, within.x, within.w),
            spans(at.y, source.y, source.h, within.y, within.h));
}

SDL_Rect ItemPainter::ClipWithin() const {
  SDL_Rect within{0, 0, static_cast<int>(_screen.width), static_cast<int>(_screen.height)};
  if (SDL_RenderIsClipEnabled(_sdl)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_sdl, &clip);
    if (!SDL_IntersectRect(&clip, &within, &within)) within = {};
  }
  return within;
}

void ItemPainter::BlendBlocks(SDL_Texture& texture, const SDL_Rect& source, Vec2Int at, int block,
                              const SDL_Rect& within) {
  constexpr int kBandRows = 64;
  SDL_Rect area{};
  const SDL_Rect covered{at.x, at.y, source.w * block, source.h * block};
  if (!SDL_IntersectRect(&within, &covered, &area)) return;
  const SdlPtr<SDL_Texture> band(
      SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, area.w, std::min(area.h, kBandRows)));
  if (!band) return CopyBlocks(texture, source, at, block, within);
  Uint8 alpha = 255;
  SDL_Color tint{255, 255, 255, 255};
  SDL_GetTextureAlphaMod(&texture, &alpha);
  SDL_GetTextureColorMod(&texture, &tint.r, &tint.g, &tint.b);
  SDL_SetTextureBlendMode(band.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(band.get(), alpha);
  SDL_SetTextureColorMod(band.get(), tint.r, tint.g, tint.b);
  auto* const target = SDL_GetRenderTarget(_sdl);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(_sdl, &viewport);
  const bool clipped = SDL_RenderIsClipEnabled(_sdl);
  SDL_Rect clip{};
  if (clipped) SDL_RenderGetClipRect(_sdl, &clip);
  for (int top = area.y; top < area.y + area.h; top += kBandRows) {
    const int rows = std::min(kBandRows, area.y + area.h - top);
    SDL_SetRenderTarget(_sdl, band.get());
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(&texture, 255);
    SDL_SetTextureColorMod(&texture, 255, 255, 255);
    CopyBlocks(texture, source, {at.x - area.x, at.y - top}, block, {0, 0, area.w, rows});
    SDL_SetRenderTarget(_sdl, target);
    SDL_RenderSetViewport(_sdl, &viewport);
    SDL_RenderSetClipRect(_sdl, clipped ? &clip : nullptr);
    const SDL_Rect from{0, 0, area.w, rows};
    const SDL_Rect to{area.x, top, area.w, rows};
    SDL_RenderCopy(_sdl, band.get(), &from, &to);
  }
  SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(&texture, alpha);
  SDL_SetTextureColorMod(&texture, tint.r, tint.g, tint.b);
}

void ItemPainter::Copy(Raster& raster, const Placement& placement, Color color, RasterUse use) {
  const auto [texture, part] = _textures->SourceOf(raster, ToSdl(color), use);
  if (!texture) return;
  const std::optional<SDL_Rect> rect =
      part ? std::optional(SDL_Rect{(*part)[0], (*part)[1], (*part)[2], (*part)[3]}) : std::nullopt;
  const SDL_Rect* const source = rect ? &*rect : nullptr;

  const Vec2 misfit = glm::abs(placement.size - Vec2(raster.size));
  const bool fits = std::max(misfit.x, misfit.y) < 0.52F;
  const SDL_FRect target = _backend->Target(placement.center, fits ? Vec2(raster.size) : placement.size, _screen.height,
                                            fits, placement.clockwise != 0);

  if (placement.clockwise == 0 && placement.flip == 0) {
    // A shared page keeps one way of blending, so that the copies from it go together.
    if (raster.opaque && color.a >= 1 && !source) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // A soft raster stretched to the size that it is made for is copied in squares (see
    // `DrawingBackend::CopiesInBlocks`).
    const bool rough = raster.sampling.soft && _backend->CopiesInBlocks();
    if (!rough || fits) return (void)SDL_RenderCopyF(_sdl, texture, source, &target);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const SDL_Rect from = rect.value_or(SDL_Rect{0, 0, raster.size.x, raster.size.y});
    if (glm::round(placement.size) == Vec2(raster.madeFor)) {
      const SDL_Rect within = ClipWithin();
      const Vec2Int at{static_cast<int>(target.x), static_cast<int>(target.y)};
      SDL_BlendMode blending = SDL_BLENDMODE_NONE;
      SDL_GetTextureBlendMode(texture, &blending);
      if (raster.opaque && texture == raster.texture.get() && blending != SDL_BLENDMODE_NONE) {
        BlendBlocks(*texture, from, at, raster.sampling.block, within);
      } else {
        CopyBlocks(*texture, from, at, raster.sampling.block, within);
      }
    } else {
      CopyWithin(*texture, from, target);
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  } else {
    const bool smooth = _backend->TurnsSmoothly(placement.size);
    if (!smooth) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_RenderCopyExF(_sdl, texture, source, &target, placement.clockwise, nullptr,
                      static_cast<SDL_RendererFlip>(placement.flip));
    if (!smooth) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
}

}  // namespace mornetta
