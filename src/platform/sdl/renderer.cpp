#include "platform/sdl/renderer.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/scene/damage.hpp"

namespace mornetta {
namespace {

// Larger rasters are not worth a copy for each tint.
constexpr int kLargestTintedArea = 320 * 320;
// A smaller translucent fill is not worth a copy.
constexpr int kLeastWashedArea = 64 * 64;
constexpr auto kWhite = ~std::uint32_t{0};

SDL_Color ToSdl(Color color) {
  const auto byte = [](float part) { return static_cast<Uint8>(std::lround(std::clamp(part, 0.0F, 1.0F) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The bias keeps what lies just between two pixels from flickering with rounding errors.
float Snap(float position) { return std::floor(position + 0.51F); }

SDL_Rect SnapEdges(const Rect& rect, float screenHeight) {
  const float left = Snap(rect.x);
  const float top = Snap(screenHeight - rect.Max().y);
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(Snap(rect.Max().x) - left),
          static_cast<int>(Snap(screenHeight - rect.y) - top)};
}

bool IsUpright(const Affine& transform) {
  constexpr float kSlope = 1e-4F;
  return std::abs(transform.xAxis.y) <= kSlope * std::abs(transform.xAxis.x) &&
         std::abs(transform.yAxis.x) <= kSlope * std::abs(transform.yAxis.y);
}

Vec2 ScaleOf(const Affine& transform) { return {glm::length(transform.xAxis), glm::length(transform.yAxis)}; }

// Neither next to nothing, nor absurdly large, nor not a number.
bool IsDrawable(Vec2 pixels) { return pixels.x >= 0.25F && pixels.y >= 0.25F && pixels.x + pixels.y < 1e5F; }

// The pixels with the colour taken into them.
Surface Tinted(SDL_Surface& source, SDL_Color color) {
  auto tinted = NewSurface({source.w, source.h});
  SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
  SDL_SetSurfaceColorMod(&source, color.r, color.g, color.b);
  SDL_SetSurfaceAlphaMod(&source, color.a);
  SDL_BlitSurface(&source, nullptr, tinted.get(), nullptr);
  return tinted;
}

// For a tint that gets a texture of its own, or a large raster that takes its colour: its own pixels, or in software,
// once uploaded, its texture's where they can be read, tinted.
Surface TintedPixelsOf(const Raster& raster, SDL_Color color) {
  if (raster.pixels) return Tinted(*raster.pixels, color);
  Surface tinted;
  const auto tint = [&](SDL_Surface& pixels) { tinted = Tinted(pixels, color); };
  if (const auto& slot = raster.shared) {
    const SDL_Rect place{slot.At().x, slot.At().y, slot.Size().x, slot.Size().y};
    ReadTexture(*slot.Texture(), &place, tint);
  } else if (raster.texture) {
    ReadTexture(*raster.texture, nullptr, tint);
  }
  return tinted;
}

// Each part costs a pass over what is drawn there: parts that make a rectangle together become one.
std::vector<Rect> Joined(std::vector<Rect> parts) {
  for (size_t i = 0; i < parts.size(); ++i) {
    for (size_t j = i + 1; j < parts.size(); ++j) {
      const Rect joined =
          Rect::FromCorners(glm::min(parts[i].Min(), parts[j].Min()), glm::max(parts[i].Max(), parts[j].Max()));
      if (joined.width * joined.height > parts[i].width * parts[i].height + parts[j].width * parts[j].height) continue;
      parts[i] = joined;
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
      j = i;
    }
  }
  return parts;
}

}  // namespace

// Where a raster goes, in screen pixels with y up.
struct Renderer::Placement {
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

struct Renderer::Source {
  SDL_Texture* texture = nullptr;
  std::optional<SDL_Rect> rect;  // the whole texture when empty
};

Renderer::Renderer(SDL_Renderer& renderer, Fonts& fonts, Seconds rasterBudget)
    : _sdl(&renderer), _fonts(&fonts), _atlas(renderer), _cache(fonts) {
  _cache.SetBudget(rasterBudget);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_sdl, &info);
  _inSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool Renderer::Draw(const DrawList& list, Sharpness sharpness) {
  return Draw(list, sharpness, {Rect::FromCorners({0, 0}, list.size)});
}

bool Renderer::Draw(const DrawList& list, Sharpness sharpness, std::vector<Rect> regions) {
  _cache.BeginFrame(list, sharpness);
  _stretchedAreas.clear();
  if (std::exchange(_screen, Rect::FromCorners({0, 0}, list.size)) != _screen) {
    _blurredAreas.clear();
    _leftOutAreas.clear();
    _underlay = {};
    _spare.reset();
    _showsLast = false;
  }
  PrepareLayers(list);
  const bool underlaid = PrepareUnderlay(list);
  std::vector<Rect> drawnAreas;
  bool layered = false;
  for (const Rect& region : regions) {
    _region = region.Intersection(_screen);
    if (_region.IsEmpty()) continue;
    const auto pixels = SnapEdges(_region, _screen.height);
    drawnAreas.push_back({static_cast<float>(pixels.x), _screen.height - static_cast<float>(pixels.y + pixels.h),
                          static_cast<float>(pixels.w), static_cast<float>(pixels.h)});
    if (underlaid) {
      CopyUnderlay(list, drawnAreas.back());
      _region = region.Intersection(_screen);
      DrawItems(list, _underlay.picture.shows.size(), list.items.size());
      continue;
    }
    FillBackground(list.background);
    size_t drawn = 0;
    for (const auto& layer : _layers) {
      auto* const unfaded = layer.unfaded.pixels.get();
      if (!layer.used || !unfaded) continue;
      layered = true;
      if (layer.covers) {
        DrawItems(list, drawn, layer.fade.begin);
      } else {
        ClipToRegion();
        SDL_RenderCopy(_sdl, layer.beneath.pixels.get(), nullptr, nullptr);
      }
      ClipToRegion();
      SDL_SetTextureBlendMode(unfaded, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(unfaded, ToSdl({1, 1, 1, layer.fade.alpha}).a);
      SDL_RenderCopy(_sdl, unfaded, nullptr, nullptr);
      drawn = layer.fade.end;
    }
    DrawItems(list, drawn, list.items.size());
  }
  SDL_RenderSetClipRect(_sdl, nullptr);
  _blurredAreas = StillBlurred(_blurredAreas, drawnAreas, _stretchedAreas, list.size);
  _leftOutAreas = StillBlurred(_leftOutAreas, drawnAreas, _leftOut, list.size);
  _leftOut.clear();
  NoteShown(list, regions, layered);
  return _cache.EndFrame();
}

std::vector<Rect> Renderer::Regions(std::vector<Rect> damage) const {
  if (_leftOutAreas.empty() || !_cache.HadTimeToSpare()) return damage;
  auto late = Outside(_leftOutAreas, damage);
  damage.insert(damage.end(), late.begin(), late.end());
  return damage;
}

// In software each item costs a copy, and a tile that flies over the board lies over scores of them that keep still.
// Once the first three quarters of the list or more stay as they were in the last frame, those are drawn off the
// screen, only where a frame needs them, and copied from there at once while they keep still; the rest is drawn over
// that. A still screen, or a fade, has none. The picture is kept while they do.
bool Renderer::PrepareUnderlay(const DrawList& list) {
  constexpr size_t kLeastBeneath = 32;
  // Those above are looked at in every frame, though most lie outside what it redraws.
  const auto worth = [&](size_t beneath) { return beneath >= kLeastBeneath && beneath >= 3 * list.items.size() / 4; };
  auto& picture = _underlay.picture;
  const size_t beneath = picture.shows.size();
  const bool kept = picture.pixels && beneath <= list.items.size() && Shows(picture.shows, list, 0, beneath);
  if (_inSoftware && _layers.empty() && kept && worth(beneath)) return true;

  const auto still = static_cast<size_t>(std::ranges::mismatch(list.items, _lastItems).in1 - list.items.begin());
  if (!_inSoftware || !_layers.empty() || !worth(still) || still == list.items.size()) {
    Retire(picture);
    _underlay = {};
    return false;
  }
  if (!picture.pixels) picture.pixels = WindowPicture(list.size);
  if (!picture.pixels) return false;
  picture.shows.clear();
  std::ranges::transform(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(still),
                         std::back_inserter(picture.shows), [&](const auto& item) { return Unfaded(item); });
  _underlay.drawn.clear();
  _underlay.takeable.clear();
  // Mostly the window shows them already, as they were still in the last frame: there they are taken from it.
  if (const auto differs = TargetDiffers(list, 0, still, still)) {
    auto holes = _blurredAreas;
    holes.insert(holes.end(), differs->begin(), differs->end());
    _underlay.takeable = Outside({_screen}, holes);
  }
  return true;
}

void Renderer::CopyUnderlay(const DrawList& list, const Rect& region) {
  // Enough for a flight's way; past them, what is drawn is drawn again.
  constexpr size_t kMostParts = 64;
  auto& [picture, drawn, takeable] = _underlay;
  auto missing = Outside({region}, drawn);
  // Where the window still shows the items beneath, a copy of its pixels costs a small part of drawing them.
  if (!missing.empty() && !takeable.empty()) {
    std::vector<Rect> taken;
    for (const Rect& part : missing) {
      for (const Rect& shown : takeable) {
        if (const Rect both = part.Intersection(shown); !both.IsEmpty()) taken.push_back(both);
      }
    }
    taken = Joined(std::move(taken));
    if (TakeWindow(*picture.pixels, taken)) {
      missing = Outside(std::move(missing), taken);
      drawn.insert(drawn.end(), taken.begin(), taken.end());
    } else {
      takeable.clear();
    }
  }
  // It is drawn over there.
  takeable = Outside(std::move(takeable), {region});
  missing = Joined(std::move(missing));
  if (!missing.empty()) {
    SDL_SetRenderTarget(_sdl, picture.pixels.get());
    _drawingOnce = true;
    for (const Rect& part : missing) {
      _region = part;
      const size_t stretched = _stretchedAreas.size();
      FillBackground(list.background);
      DrawItems(list, 0, picture.shows.size());
      // What stands in for a sharper raster is drawn again.
      if (_stretchedAreas.size() == stretched) drawn.push_back(part);
    }
    _drawingOnce = false;
    SDL_SetRenderTarget(_sdl, nullptr);
  }
  if (drawn.size() > kMostParts) drawn.erase(drawn.begin(), drawn.end() - kMostParts);
  _region = region;
  ClipToRegion();
  SDL_SetTextureBlendMode(picture.pixels.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(_sdl, picture.pixels.get(), nullptr, nullptr);
}

bool Renderer::TakeWindow(SDL_Texture& picture, const std::vector<Rect>& parts) {
  std::vector<std::uint32_t> pixels;
  for (const Rect& part : parts) {
    const auto place = SnapEdges(part, _screen.height);
    pixels.resize(static_cast<size_t>(place.w) * static_cast<size_t>(place.h));
    const int pitch = place.w * 4;
    if (SDL_RenderReadPixels(_sdl, &place, SDL_PIXELFORMAT_RGB888, pixels.data(), pitch) != 0 ||
        SDL_UpdateTexture(&picture, &place, pixels.data(), pitch) != 0) {
      return false;
    }
  }
  return true;
}

// The parts of the target that are not drawn show what they showed, which the caller vouches for. Blended as a layer, a
// fade shows other pixels than its items drawn one by one where they overlap; an underlay shows the same.
void Renderer::NoteShown(const DrawList& list, const std::vector<Rect>& regions, bool layered) {
  // Only in software do fades and the underlay take from them.
  if (!_inSoftware) return;
  const bool whole =
      std::ranges::any_of(regions, [&](const Rect& region) { return region.Intersection(_screen) == _screen; });
  _showsLast = !layered && (whole || _showsLast);
  _lastItems = list.items;
  _lastBackground = list.background;
}

// A screen beneath a dialog that begins to open, or beneath and within one that begins to close, is mostly what the
// target shows: copying it, and drawing over where they differ, costs a small part of drawing it whole, in the first
// frame of the fade, which must also draw the rest.
std::optional<std::vector<Rect>> Renderer::TargetDiffers(const DrawList& list, size_t begin, size_t unfadedFrom,
                                                         size_t end, bool covers) const {
  // Past this share of the screen, drawing it whole costs little more.
  constexpr float kMostShare = 0.5F;
  if (!_showsLast || list.background != _lastBackground || begin >= end) return std::nullopt;
  // As drawn: in whole steps of each colour, and left out where clear.
  const auto asDrawn = [](DrawItem item, Color color) {
    const auto drawn = ToSdl(color);
    item.color = {drawn.r / 255.0F, drawn.g / 255.0F, drawn.b / 255.0F, drawn.a / 255.0F};
    return item;
  };
  const auto colorOf = [&](size_t index) {
    return index < unfadedFrom ? list.items[index].color : UnfadedColor(list.items[index].color);
  };
  DrawList shown{list.size, list.pixelsPerUnit, list.background};
  DrawList wanted = shown;
  auto from = _lastItems.begin();
  // What lies beneath one that covers the screen is hidden.
  if (covers) {
    const auto first = asDrawn(list.items[begin], colorOf(begin));
    const auto found = std::find_if(_lastItems.rbegin(), _lastItems.rend(),
                                    [&](const DrawItem& item) { return asDrawn(item, item.color) == first; });
    if (found == _lastItems.rend()) return std::nullopt;
    from = std::prev(found.base());
  }
  for (auto item = from; item != _lastItems.end(); ++item) {
    if (ToSdl(item->color).a != 0) shown.items.push_back(asDrawn(*item, item->color));
  }
  for (size_t index = begin; index < end; ++index) {
    if (ToSdl(colorOf(index)).a != 0) wanted.items.push_back(asDrawn(list.items[index], colorOf(index)));
  }
  auto differs =
      Damage(shown, wanted, [&](std::string_view line, FontWeight weight) { return _fonts->Measure(line, weight); });
  float area = 0;
  for (const Rect& rect : differs) area += rect.width * rect.height;
  if (area > kMostShare * _screen.width * _screen.height) return std::nullopt;
  return differs;
}

void Renderer::Take(OffScreen& picture, const DrawList& list, size_t begin, size_t end,
                    const std::vector<Rect>& differs) {
  Vec2Int size{0, 0};
  if (picture.pixels) SDL_QueryTexture(picture.pixels.get(), nullptr, nullptr, &size.x, &size.y);
  if (size != list.size) picture.pixels = WindowPicture(list.size);
  if (!picture.pixels) return;
  // A few rows at a time, so as not to hold a third copy of the window.
  constexpr float kRows = 64;
  std::vector<Rect> bands;
  for (float bottom = 0; bottom < _screen.height; bottom += kRows) {
    bands.push_back({0, bottom, _screen.width, std::min(kRows, _screen.height - bottom)});
  }
  if (!TakeWindow(*picture.pixels, bands)) {
    picture.pixels.reset();
    return;
  }
  picture.shows.clear();
  std::ranges::transform(list.items.begin() + static_cast<std::ptrdiff_t>(begin),
                         list.items.begin() + static_cast<std::ptrdiff_t>(end), std::back_inserter(picture.shows),
                         [&](const auto& item) { return Unfaded(item); });
  // Drawn over again as where it is blurred.
  picture.blurred = _blurredAreas;
  picture.blurred.insert(picture.blurred.end(), differs.begin(), differs.end());
  if (!picture.blurred.empty()) picture.blurred = Cover(picture.blurred, list.size);
}

// In software a faded copy costs several plain ones, and a screen that fades in is many copies deep. Drawn unfaded off
// the screen once, a fade then costs one quick blend of a picture with no alpha of its own in each frame: what lies
// beneath it x (1 - alpha) + that with its items drawn unfaded over it x alpha. This differs from fading each item only
// where the items overlap, where it is what a fading screen should look like. A fade whose first item covers the screen
// is drawn alone; one that does not is drawn over what lies beneath it, which must then keep still, and only the
// topmost is.
void Renderer::PrepareLayers(const DrawList& list) {
  constexpr size_t kLeastItems = 12;
  std::vector<const DrawFade*> fades;
  if (_inSoftware) {
    for (const auto& fade : list.fades) {
      if (fade.alpha > 0 && fade.alpha < 1 && fade.end - fade.begin >= kLeastItems) fades.push_back(&fade);
    }
  }
  for (size_t index = fades.size(); index < _layers.size(); ++index) {
    Retire(_layers[index].unfaded);
    Retire(_layers[index].beneath);
  }
  _layers.resize(fades.size());
  for (size_t index = 0; index < fades.size(); ++index) {
    auto& layer = _layers[index];
    const auto& [begin, end, alpha] = *fades[index];
    layer.fade = *fades[index];
    _unfade = alpha;
    bool covered = layer.covers;
    layer.covers = Covers(list.items[begin]);
    layer.used = layer.covers;
    if (layer.covers) {
      if (!covered || !Shows(layer.unfaded.shows, list, begin, end)) {
        if (const auto differs = TargetDiffers(list, begin, begin, end, true)) {
          Take(layer.unfaded, list, begin, end, *differs);
          covered = layer.unfaded.pixels != nullptr;
        }
      }
      Paint(layer.unfaded, list, begin, end, nullptr, covered ? std::vector<Rect>{} : std::vector{_screen});
      Retire(layer.beneath);
    } else if (covered) {
      Retire(layer.unfaded);
    }
  }
  _unfade = 1;
  if (_layers.empty() || _layers.back().covers) return;

  auto& layer = _layers.back();
  const auto& [begin, end, alpha] = layer.fade;
  bool taken = false;  // the picture of the fade over what lies beneath, which is on the screen
  if (!Shows(layer.beneath.shows, list, 0, begin)) {
    if (const auto beneath = TargetDiffers(list, 0, begin, begin)) {
      Take(layer.beneath, list, 0, begin, *beneath);
    } else if (_unfade = alpha; const auto within = TargetDiffers(list, 0, begin, end)) {
      Take(layer.unfaded, list, begin, end, *within);
      Retire(layer.beneath);
      taken = layer.unfaded.pixels != nullptr;
    }
    _unfade = 1;
  }
  if (!taken && !layer.beneath.pixels && !Shows(layer.beneath.shows, list, 0, begin)) {
    // It may be still in the next frame.
    layer.beneath.shows.clear();
    std::ranges::transform(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(begin),
                           std::back_inserter(layer.beneath.shows), [&](const auto& item) { return Unfaded(item); });
    if (!_spare) _spare = std::move(layer.beneath.pixels);
    layer.beneath.pixels.reset();
    return;
  }
  auto redrawn = Paint(layer.beneath, list, 0, begin, nullptr, {});
  if (taken) redrawn.clear();
  _unfade = alpha;
  Paint(layer.unfaded, list, begin, end, &layer.beneath, std::move(redrawn));
  _unfade = 1;
  layer.used = layer.unfaded.pixels && layer.beneath.pixels;
  SDL_SetTextureBlendMode(layer.beneath.pixels.get(), SDL_BLENDMODE_NONE);
}

SdlPtr<SDL_Texture> Renderer::WindowPicture(Vec2Int size) {
  if (_spare) {
    Vec2Int spare{0, 0};
    SDL_QueryTexture(_spare.get(), nullptr, nullptr, &spare.x, &spare.y);
    if (spare == size) return std::move(_spare);
    _spare.reset();
  }
  return SdlPtr<SDL_Texture>(SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
}

void Renderer::Retire(OffScreen& picture) {
  if (!_spare) _spare = std::move(picture.pixels);
  picture = {};
}

// Whether the item, drawn unfaded, hides the whole screen.
bool Renderer::Covers(const DrawItem& item) {
  const auto* picture = std::get_if<DrawPicture>(&item.shape);
  if (!picture || !IsUpright(item.transform) || UnfadedColor(item.color).a < 1) return false;
  const auto hides = [&](const Rect& rect) { return rect.Intersection(_screen) == _screen; };
  if (!hides(item.transform.Bounds(picture->rect)) || (item.clip && !hides(*item.clip))) return false;
  return !picture->sprite ||
         _cache.Find(*picture, ScaleOf(item.transform), std::bit_cast<std::uint32_t>(ToSdl(UnfadedColor(item.color))))
             .opaque;
}

DrawItem Renderer::Unfaded(const DrawItem& item) const {
  DrawItem unfaded = item;
  unfaded.color = UnfadedAsDrawn(item.color);
  return unfaded;
}

Color Renderer::UnfadedAsDrawn(Color color) const {
  // A fade that changes by less than a step changes nothing.
  color.a = static_cast<float>(ToSdl(UnfadedColor(color)).a) / 255;
  return color;
}

bool Renderer::Shows(const std::vector<DrawItem>& shows, const DrawList& list, size_t begin, size_t end) const {
  const auto first = list.items.begin() + static_cast<std::ptrdiff_t>(begin);
  const auto last = list.items.begin() + static_cast<std::ptrdiff_t>(end);
  // As `Unfaded` would give them, without a copy of each.
  return std::ranges::equal(shows.begin(), shows.end(), first, last, [&](const DrawItem& shown, const DrawItem& item) {
    return shown.color == UnfadedAsDrawn(item.color) && shown.transform == item.transform && shown.clip == item.clip &&
           shown.shape == item.shape;
  });
}

std::vector<Rect> Renderer::Paint(OffScreen& picture, const DrawList& list, size_t begin, size_t end,
                                  const OffScreen* base, std::vector<Rect> also) {
  Vec2Int size{0, 0};
  if (picture.pixels) SDL_QueryTexture(picture.pixels.get(), nullptr, nullptr, &size.x, &size.y);
  const bool whole = size != list.size;
  auto regions = whole ? std::vector{_screen} : std::move(also);
  if (whole || !Shows(picture.shows, list, begin, end)) {
    std::vector<DrawItem> shows;
    std::ranges::transform(list.items.begin() + static_cast<std::ptrdiff_t>(begin),
                           list.items.begin() + static_cast<std::ptrdiff_t>(end), std::back_inserter(shows),
                           [&](const auto& item) { return Unfaded(item); });
    // Drawn again where its items have changed, as a dialog that grows as it opens changes a part of the screen.
    if (!whole) {
      const auto changed =
          Damage({list.size, list.pixelsPerUnit, list.background, std::move(picture.shows)},
                 {list.size, list.pixelsPerUnit, list.background, shows},
                 [&](std::string_view line, FontWeight weight) { return _fonts->Measure(line, weight); });
      regions.insert(regions.end(), changed.begin(), changed.end());
    }
    picture.shows = std::move(shows);
  }
  regions.insert(regions.end(), picture.blurred.begin(), picture.blurred.end());
  if (regions.empty()) return {};
  if (whole) picture.pixels = WindowPicture(list.size);
  // Without one, the items are drawn one by one.
  if (!picture.pixels) return {};
  if (regions.size() > 1) regions = Cover(regions, list.size);
  const size_t stretched = _stretchedAreas.size();
  // The picture goes on drawing what it lacks until it has it.
  const size_t leftOut = _leftOut.size();
  SDL_SetRenderTarget(_sdl, picture.pixels.get());
  for (const Rect& region : regions) {
    _region = region.Intersection(_screen);
    if (_region.IsEmpty()) continue;
    if (base) {
      ClipToRegion();
      SDL_SetTextureBlendMode(base->pixels.get(), SDL_BLENDMODE_NONE);
      SDL_RenderCopy(_sdl, base->pixels.get(), nullptr, nullptr);
    } else {
      FillBackground(list.background);
    }
    DrawItems(list, begin, end);
  }
  SDL_SetRenderTarget(_sdl, nullptr);
  _leftOut.resize(leftOut);
  std::vector<Rect> blurred(_stretchedAreas.begin() + static_cast<std::ptrdiff_t>(stretched), _stretchedAreas.end());
  // What lies beneath shows through wherever it is blurred.
  if (base) blurred.insert(blurred.end(), base->blurred.begin(), base->blurred.end());
  picture.blurred = blurred.empty() ? blurred : Cover(blurred, list.size);
  return regions;
}

void Renderer::ClipToRegion() {
  const auto pixels = SnapEdges(_region, _screen.height);
  SDL_RenderSetClipRect(_sdl, &pixels);
  _visible = _region;
}

void Renderer::FillBackground(Color background) {
  const auto color = ToSdl(background);
  const auto pixels = SnapEdges(_region, _screen.height);
  ClipToRegion();
  SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_sdl, color.r, color.g, color.b, 255);
  SDL_RenderFillRect(_sdl, &pixels);
}

void Renderer::DrawItems(const DrawList& list, size_t begin, size_t end) {
  ClipToRegion();
  auto fade = list.fades.begin();
  for (size_t index = begin; index < end; ++index) {
    const auto& item = list.items[index];
    if (ToSdl(UnfadedColor(item.color)).a == 0) continue;
    while (fade != list.fades.end() && fade->end <= index) ++fade;
    _fading = _unfade == 1 && fade != list.fades.end() && fade->begin <= index && fade->alpha < 1;
    Clip(item.clip);
    if (!_visible.IsEmpty()) std::visit([&](const auto& shape) { Draw(shape, item); }, item.shape);
  }
  _fading = false;
}

void Renderer::Clip(const std::optional<Rect>& clip) {
  const Rect visible = clip ? clip->Intersection(_region) : _region;
  if (visible == _visible) return;
  const auto pixels = SnapEdges(visible, _screen.height);
  _visible = SDL_RectEmpty(&pixels) ? Rect() : visible;
  SDL_RenderSetClipRect(_sdl, &pixels);
}

void Renderer::Draw(const DrawPicture& picture, const DrawItem& item) {
  // Most items lie outside what is redrawn, so that is asked first.
  if (item.transform.Bounds(picture.rect).Intersection(_visible).IsEmpty()) return;
  const Placement placement(picture.rect, item.transform);
  if (!IsDrawable(placement.size)) return;
  if (picture.sprite) {
    auto& raster =
        _cache.Find(picture, ScaleOf(item.transform), std::bit_cast<std::uint32_t>(ToSdl(UnfadedColor(item.color))));
    if (_cache.GaveStandIn()) _stretchedAreas.push_back(item.transform.Bounds(picture.rect).Intersection(_visible));
    if (_cache.IsLeftOut(raster)) _leftOut.push_back(item.transform.Bounds(picture.rect).Intersection(_visible));
    Copy(raster, placement, UnfadedColor(item.color));
  } else {
    Fill(picture.rect, item);
  }
}

void Renderer::Draw(const DrawText& text, const DrawItem& item) {
  const Vec2 scale = ScaleOf(item.transform);
  // No glyph is wider than this, so a line that is scrolled away need not be rasterised to be left out.
  const float reach = 1.5F * text.size;
  const Rect bounds{text.origin.x - reach, text.origin.y - reach, reach * static_cast<float>(text.line.size() + 1),
                    2 * reach};
  if (!IsDrawable(scale * text.size / 4.0F) || item.transform.Bounds(bounds).Intersection(_visible).IsEmpty()) return;

  auto& raster = _cache.Find(text, scale.y);
  float unitsPerPixel = text.size * Fonts::kStepsPerPixel / static_cast<float>(raster.madeFor.y);
  // Within one step of the font's sizes, the raster is shown as it is.
  if (std::abs(text.size * scale.y * Fonts::kStepsPerPixel - static_cast<float>(raster.madeFor.y)) < 1) {
    unitsPerPixel = 1 / scale.y;
  }
  const Vec2 size = Vec2(raster.size) * unitsPerPixel;
  const float top = text.origin.y + static_cast<float>(raster.baseline) * unitsPerPixel;
  const Rect rect{text.origin.x, top - size.y, size.x, size.y};
  // Where the glyphs are, as what is left out shows nothing.
  if (_cache.GaveStandIn()) {
    _stretchedAreas.push_back(item.transform.Bounds(raster.size.x > 0 ? rect : bounds).Intersection(_visible));
  }
  Copy(raster, Placement(rect, item.transform), UnfadedColor(item.color));
}

void Renderer::Fill(const Rect& rect, const DrawItem& item) {
  const auto color = ToSdl(UnfadedColor(item.color));
  SDL_SetRenderDrawBlendMode(_sdl, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (IsUpright(item.transform)) {
    auto pixels = SnapEdges(item.transform.Bounds(rect).Intersection(_screen), _screen.height);
    // A hairline stays visible.
    pixels.w = std::max(pixels.w, 1);
    pixels.h = std::max(pixels.h, 1);
    if (_inSoftware && color.a < 255 && pixels.w * pixels.h >= kLeastWashedArea) {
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

// In software SDL blends a picture with no alpha of its own by one alpha in a fraction of the time of a translucent
// fill, and nearer the exact mix, as the fill rounds down twice: a dim over the screen is copied from strips of its
// colour.
void Renderer::Wash(const SDL_Rect& pixels, SDL_Color color) {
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

void Renderer::Copy(Raster& raster, const Placement& placement, Color color) {
  const auto [texture, rect] = SourceOf(raster, ToSdl(color));
  if (!texture) return;
  const SDL_Rect* const source = rect ? &*rect : nullptr;

  const Vec2 misfit = glm::abs(placement.size - Vec2(raster.size));
  const bool fits = std::max(misfit.x, misfit.y) < 0.52F;
  Vec2 size = fits ? Vec2(raster.size) : placement.size;
  // In software nothing can be drawn between pixels.
  if (_inSoftware) size = glm::round(size);
  SDL_FRect target{placement.center.x - size.x / 2, _screen.height - placement.center.y - size.y / 2, size.x, size.y};
  if (_inSoftware || (fits && placement.clockwise == 0)) target = {Snap(target.x), Snap(target.y), size.x, size.y};

  if (placement.clockwise == 0 && placement.flip == 0) {
    // A shared page keeps one way of blending, so that the copies from it go together.
    if (raster.opaque && color.a >= 1 && !source) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(_sdl, texture, source, &target);
  } else {
    // SDL turns a picture in software by making a turned copy of it first, in every frame, which with smoothing costs
    // several times a plain copy. A large one is turned unsmoothed: such are soft backdrops, as rays behind a reward.
    const bool smooth = !_inSoftware || placement.size.x * placement.size.y <= kLargestTintedArea;
    if (!smooth) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_RenderCopyExF(_sdl, texture, source, &target, placement.clockwise, nullptr,
                      static_cast<SDL_RendererFlip>(placement.flip));
    if (!smooth) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
}

Renderer::Source Renderer::SourceOf(Raster& raster, SDL_Color color) {
  const bool large = raster.size.x * raster.size.y > kLargestTintedArea;
  if (!raster.texture && !raster.shared && raster.pixels) {
    raster.shared = _atlas.Add(*raster.pixels);
    if (!raster.shared) raster.texture = Upload(*raster.pixels, raster.opaque);
    raster.uploadedInFrame = _cache.Frame();
    if (raster.shared || (raster.texture && CanRead(*raster.texture))) raster.pixels.reset();
  }
  if (large && _inSoftware && !raster.settled) Bake(raster, color);
  if (raster.baked != kWhite) color = Relative(raster, color);
  if (auto* const tinted = large ? nullptr : TintedTextureOf(raster, color)) {
    SDL_SetTextureBlendMode(tinted, SDL_BLENDMODE_BLEND);
    return {tinted};
  }
  // The tint and blending are taken with each copy, so a page may show each of its rasters in another colour.
  const auto& slot = raster.shared;
  const Source source = slot ? Source{slot.Texture(), SDL_Rect{slot.At().x, slot.At().y, slot.Size().x, slot.Size().y}}
                             : Source{raster.texture.get()};
  if (source.texture) {
    SDL_SetTextureColorMod(source.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(source.texture, color.a);
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_BLEND);
  }
  return source;
}

// A large raster is not worth a copy for each tint, but one that is drawn in a colour takes it into its texture; asked
// for brighter, the cache makes a second one (see `RasterCache::Exactly`). While it fades, its colour is still to
// come, for as long as a fade may take; and while its colour changes from frame to frame, as it fades in by itself,
// or else each of its steps would get a raster of its own, kept after.
void Renderer::Bake(Raster& raster, SDL_Color color) {
  constexpr std::int64_t kLongestFade = 30;  // frames
  const auto rgba = std::bit_cast<std::uint32_t>(color);
  const bool takes = rgba != kWhite && raster.bakeable;
  if (std::exchange(raster.drawnIn, rgba) != rgba) raster.drawnInSince = _cache.Frame();
  if (takes && raster.drawnInSince == _cache.Frame()) return;
  if (takes && _fading && _cache.Frame() - raster.uploadedInFrame <= kLongestFade) return;
  raster.settled = true;
  const auto tinted = takes && !_fading ? TintedPixelsOf(raster, color) : nullptr;
  raster.pixels.reset();
  if (!tinted || !raster.texture) return;
  // Into the texture it has where that can hold it, so that a large picture is not held three times over meanwhile.
  const bool opaque = raster.opaque && color.a == 255;
  if (opaque == raster.opaque) {
    SDL_UpdateTexture(raster.texture.get(), nullptr, tinted->pixels, tinted->pitch);
  } else if (auto texture = Upload(*tinted, opaque)) {
    raster.texture = std::move(texture);
  } else {
    return;
  }
  raster.baked = rgba;
}

// The colour to draw a baked raster in, to show it in `color`, which is no brighter (see `RasterCache::CanShow`).
SDL_Color Renderer::Relative(const Raster& raster, SDL_Color color) {
  const auto baked = std::bit_cast<SDL_Color>(raster.baked);
  const auto part = [](Uint8 wanted, Uint8 holds) {
    return static_cast<Uint8>(holds == 0 ? 255 : std::min(255, (wanted * 255 + holds / 2) / holds));
  };
  return {part(color.r, baked.r), part(color.g, baked.g), part(color.b, baked.b), part(color.a, baked.a)};
}

// In software, tinting while copying is several times slower than copying, so a tint seen in two frames in a row gets
// its own texture. What is drawn only once, as an underlay is where it is needed, is not worth one.
SDL_Texture* Renderer::TintedTextureOf(Raster& raster, SDL_Color color) {
  const auto rgba = std::bit_cast<std::uint32_t>(color);
  if (!_inSoftware || rgba == kWhite) return nullptr;
  const auto frame = _cache.Frame();
  std::erase_if(raster.tints, [&](const Raster::Tint& tint) { return tint.lastUsed < frame - 1; });
  const auto tint = std::ranges::find(raster.tints, rgba, &Raster::Tint::rgba);
  if (tint == raster.tints.end()) {
    if (!_drawingOnce) raster.tints.push_back({rgba, nullptr, frame});
    return nullptr;
  }
  tint->lastUsed = frame;
  if (!tint->texture && !_drawingOnce) {
    if (const auto tinted = TintedPixelsOf(raster, color)) tint->texture = Upload(*tinted);
  }
  return tint->texture.get();
}

// In software, a picture with no alpha of its own that fades takes SDL's quick blend of a whole surface by one alpha,
// rather than its blend of each pixel by its own alpha and the fade's.
SdlPtr<SDL_Texture> Renderer::Upload(const SDL_Surface& pixels, bool opaque) {
  const auto format = opaque && _inSoftware ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  // Streaming in software, so that the pixels can be read back (see `TintedPixelsOf`), but for those with no alpha:
  // SDL draws a static one from runs of pixels.
  const int access = _inSoftware && !opaque ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(_sdl, format, access, pixels.w, pixels.h));
  if (texture) {
    SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture;
}

}  // namespace mornetta
