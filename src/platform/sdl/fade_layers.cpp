#include "platform/sdl/fade_layers.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "engine/scene/damage.hpp"
#include "platform/sdl/paint_geometry.hpp"

namespace mornetta {

using paint::IsUpright;
using paint::ScaleOf;
using paint::ToSdl;
using paint::UnfadedColor;

namespace {

// The regions cut into bands of at most an eighth of the screen, on whole pixels, so that a frame may stop between
// them.
std::vector<Rect> InBands(const std::vector<Rect>& regions, const Rect& screen) {
  constexpr float kBands = 8;
  const float height = std::ceil(screen.height / kBands);
  std::vector<Rect> bands;
  for (const Rect& region : regions) {
    const float top = region.y + region.height;
    for (float y = region.y; y < top;) {
      const float next = std::min(top, (std::floor(y / height) + 1) * height);
      bands.push_back({region.x, y, region.width, next - y});
      y = next;
    }
  }
  return bands;
}

}  // namespace

bool FadeLayers::IsWorth(const DrawFade& fade) {
  constexpr size_t kLeastItems = 12;
  return fade.alpha > 0 && fade.alpha < 1 && fade.end - fade.begin >= kLeastItems;
}

// A fade that covers the screen has a picture of its own, and of the others the topmost alone.
float FadeLayers::UnfadeOf(const DrawList& list, const DrawFade& fade, bool worth) {
  if (!worth || !IsWorth(fade)) return 1;
  const auto topmost = std::ranges::find_if(list.fades.rbegin(), list.fades.rend(), &FadeLayers::IsWorth);
  return &*topmost == &fade || Covers(list.items[fade.begin], fade.alpha) ? fade.alpha : 1;
}

bool FadeLayers::Prepare(const DrawList& list, bool worth, const std::vector<Rect>& blurred, bool defer) {
  _defers = defer;
  _deferred = false;
  // Pictures drawn ahead, while the window shows what it showed before, are brought up to date where their items
  // changed rather than taken from the window again, which would undo what the frames before drew.
  const bool keeps = defer || std::exchange(_madeAhead, defer);
  std::vector<const DrawFade*> fades;
  if (worth) {
    for (const auto& fade : list.fades) {
      if (IsWorth(fade)) fades.push_back(&fade);
    }
  }
  for (size_t index = fades.size(); index < _layers.size(); ++index) {
    _pictures->Retire(_layers[index].unfaded);
    _pictures->Retire(_layers[index].beneath);
  }
  _layers.resize(fades.size());
  for (size_t index = 0; index < fades.size(); ++index) {
    auto& layer = _layers[index];
    const auto& [begin, end, alpha] = *fades[index];
    layer.fade = *fades[index];
    bool covered = layer.covers;
    layer.covers = Covers(list.items[begin], alpha);
    layer.used = layer.covers;
    if (layer.covers) {
      if ((!covered || !Shows(layer.unfaded.shows, list, begin, end, alpha)) && !(keeps && covered)) {
        if (const auto differs = _pictures->TargetDiffers(list, begin, begin, end, alpha, true)) {
          _pictures->Take(layer.unfaded, list, begin, end, alpha, *differs, blurred);
          covered = layer.unfaded.pixels != nullptr;
        }
      }
      Paint(layer.unfaded, list, begin, end, alpha, nullptr,
            covered ? std::vector<Rect>{} : std::vector{_painter->Screen()});
      _pictures->Retire(layer.beneath);
    } else if (covered) {
      _pictures->Retire(layer.unfaded);
    }
  }
  if (_layers.empty() || _layers.back().covers) return !_deferred;

  auto& layer = _layers.back();
  const auto& [begin, end, alpha] = layer.fade;
  bool taken = false;  // the picture of the fade over what lies beneath, which is on the screen
  if (!Shows(layer.beneath.shows, list, 0, begin, 1) && !(keeps && layer.beneath.pixels)) {
    if (const auto beneath = _pictures->TargetDiffers(list, 0, begin, begin, 1)) {
      _pictures->Take(layer.beneath, list, 0, begin, 1, *beneath, blurred);
    } else if (const auto within = _pictures->TargetDiffers(list, 0, begin, end, alpha)) {
      _pictures->Take(layer.unfaded, list, begin, end, alpha, *within, blurred);
      _pictures->Retire(layer.beneath);
      taken = layer.unfaded.pixels != nullptr;
    }
  }
  // Seen only in this frame, as a frame that draws ahead of a held screen and then shows it sees one list twice, it is
  // not known to keep still.
  if (!taken && !layer.beneath.pixels &&
      (layer.beneathSeen == _frame || !Shows(layer.beneath.shows, list, 0, begin, 1))) {
    // It may be still in the next frame.
    layer.beneathSeen = _frame;
    layer.beneath.shows.clear();
    std::ranges::transform(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(begin),
                           std::back_inserter(layer.beneath.shows), [&](const auto& item) { return Unfaded(item, 1); });
    _pictures->Spare(std::move(layer.beneath.pixels));
    layer.beneath.pixels.reset();
    return !_deferred;
  }
  auto redrawn = Paint(layer.beneath, list, 0, begin, 1, nullptr, {});
  if (taken) redrawn.clear();
  Paint(layer.unfaded, list, begin, end, alpha, &layer.beneath, std::move(redrawn));
  layer.used = layer.unfaded.pixels && layer.beneath.pixels;
  SDL_SetTextureBlendMode(layer.beneath.pixels.get(), SDL_BLENDMODE_NONE);
  return !_deferred;
}

std::optional<size_t> FadeLayers::Draw(const DrawList& list, const Rect& region) {
  std::optional<size_t> drawn;
  for (const auto& layer : _layers) {
    auto* const unfaded = layer.unfaded.pixels.get();
    if (!layer.used || !unfaded) continue;
    if (layer.covers) {
      _painter->DrawItems(list, drawn.value_or(0), layer.fade.begin, {.region = region});
    } else {
      _painter->ClipTo(region);
      SDL_RenderCopy(_painter->Sdl(), layer.beneath.pixels.get(), nullptr, nullptr);
    }
    _painter->ClipTo(region);
    SDL_SetTextureBlendMode(unfaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(unfaded, ToSdl({1, 1, 1, layer.fade.alpha}).a);
    SDL_RenderCopy(_painter->Sdl(), unfaded, nullptr, nullptr);
    drawn = layer.fade.end;
  }
  return drawn;
}

bool FadeLayers::Covers(const DrawItem& item, float unfade) {
  const auto* picture = std::get_if<DrawPicture>(&item.shape);
  const Rect& screen = _painter->Screen();
  const Color color = UnfadedColor(item.color, unfade);
  if (!picture || !IsUpright(item.transform) || color.a < 1) return false;
  const auto hides = [&](const Rect& rect) { return rect.Intersection(screen) == screen; };
  if (!hides(item.transform.Bounds(picture->rect)) || (item.clip && !hides(*item.clip))) return false;
  return !picture->sprite ||
         _cache->Find(*picture, ScaleOf(item.transform), std::bit_cast<std::uint32_t>(ToSdl(color))).opaque;
}

std::vector<Rect> FadeLayers::Paint(OffScreen& picture, const DrawList& list, size_t begin, size_t end, float unfade,
                                    const OffScreen* base, std::vector<Rect> also) {
  const Rect& screen = _painter->Screen();
  Vec2Int size{0, 0};
  if (picture.pixels) SDL_QueryTexture(picture.pixels.get(), nullptr, nullptr, &size.x, &size.y);
  const bool whole = size != list.size;
  auto regions = whole ? std::vector{screen} : std::move(also);
  if (whole || !Shows(picture.shows, list, begin, end, unfade)) {
    std::vector<DrawItem> shows;
    std::ranges::transform(list.items.begin() + static_cast<std::ptrdiff_t>(begin),
                           list.items.begin() + static_cast<std::ptrdiff_t>(end), std::back_inserter(shows),
                           [&](const auto& item) { return Unfaded(item, unfade); });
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
  if (whole) picture.pixels = _pictures->New(list.size);
  // Without one, the items are drawn one by one.
  if (!picture.pixels) return {};
  if (regions.size() > 1) regions = Cover(regions, list.size);
  if (_defers) regions = InBands(regions, screen);
  auto& stretchedAreas = _painter->Stretched();
  const size_t stretched = stretchedAreas.size();
  // The picture goes on drawing what it lacks until it has it.
  const size_t leftOut = _painter->LeftOut().size();
  SDL_SetRenderTarget(_painter->Sdl(), picture.pixels.get());
  std::vector<Rect> drawn;
  std::vector<Rect> deferred;
  for (const Rect& each : regions) {
    const Rect region = each.Intersection(screen);
    if (region.IsEmpty()) continue;
    // What is left is drawn by the frames that follow, as what is blurred is.
    if (_defers && _cache->IsPastBudget()) {
      deferred.push_back(region);
      continue;
    }
    if (base) {
      _painter->ClipTo(region);
      SDL_SetTextureBlendMode(base->pixels.get(), SDL_BLENDMODE_NONE);
      SDL_RenderCopy(_painter->Sdl(), base->pixels.get(), nullptr, nullptr);
    } else {
      _painter->FillBackground(region, list.background);
    }
    _painter->DrawItems(list, begin, end, {.region = region, .unfade = unfade});
    drawn.push_back(region);
  }
  SDL_SetRenderTarget(_painter->Sdl(), nullptr);
  _painter->LeftOut().resize(leftOut);
  std::vector<Rect> blurred(stretchedAreas.begin() + static_cast<std::ptrdiff_t>(stretched), stretchedAreas.end());
  _deferred = _deferred || !deferred.empty();
  blurred.insert(blurred.end(), deferred.begin(), deferred.end());
  // What lies beneath shows through wherever it is blurred.
  if (base) blurred.insert(blurred.end(), base->blurred.begin(), base->blurred.end());
  picture.blurred = blurred.empty() ? blurred : Cover(blurred, list.size);
  return drawn;
}

}  // namespace mornetta
