#include "platform/sdl/renderer.hpp"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

#include <SDL.h>

#include "engine/scene/damage.hpp"
#include "platform/sdl/paint_geometry.hpp"

namespace mornetta {
namespace {

// The list without the spans of its items, which lie in order.
DrawList Without(const DrawList& list, const std::vector<std::pair<size_t, size_t>>& spans) {
  DrawList rest{list.size, list.pixelsPerUnit, list.background};
  size_t next = 0;
  for (const auto& [begin, end] : spans) {
    rest.items.insert(rest.items.end(), list.items.begin() + static_cast<std::ptrdiff_t>(next),
                      list.items.begin() + static_cast<std::ptrdiff_t>(begin));
    next = end;
  }
  rest.items.insert(rest.items.end(), list.items.begin() + static_cast<std::ptrdiff_t>(next), list.items.end());
  for (const auto& fade : list.fades) {
    size_t dropped = 0;
    bool kept = true;
    for (const auto& [begin, end] : spans) {
      kept = kept && (fade.end <= begin || end <= fade.begin);
      if (end <= fade.begin) dropped += end - begin;
    }
    if (kept) rest.fades.push_back({fade.begin - dropped, fade.end - dropped, fade.alpha});
  }
  return rest;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& renderer, Fonts& fonts, Seconds rasterBudget)
    : _sdl(&renderer),
      _backend(DrawingBackend::For(renderer)),
      _atlas(renderer, *_backend),
      _cache(fonts),
      _textures(renderer, *_backend, _atlas, _cache),
      _painter(renderer, *_backend, _cache, _textures),
      _pictures(renderer, fonts),
      _layers(_painter, _pictures, _cache, fonts),
      _underlay(_painter, _pictures) {
  _cache.SetBudget(rasterBudget);
}

bool Renderer::Draw(const DrawList& list, Sharpness sharpness) {
  return Draw(list, sharpness, {Rect::FromCorners({0, 0}, list.size)});
}

bool Renderer::Draw(const DrawList& list, Sharpness sharpness, std::vector<Rect> regions) {
  _cache.BeginFrame(list, sharpness);
  _layers.BeginFrame();
  auto& stretched = _painter.Stretched();
  stretched.clear();
  if (std::exchange(_screen, Rect::FromCorners({0, 0}, list.size)) != _screen) {
    _blurredAreas.clear();
    _leftOutAreas.clear();
    _held.clear();
    _shown = {};
    _hidesBeneath = false;
    _underlay.Forget();
    _pictures.Resize(_screen);
  }
  _painter.SetScreen(_screen);
  // Whether each screen or dialog can be drawn whole is known before anything is drawn, so that a frame that holds one
  // back draws only what the window is to keep showing.
  const bool wasHeld = !_held.empty();
  const auto cover = TopCover(list);
  const auto groups = GroupsOf(list, cover);
  _held.clear();
  std::vector<Span> held;
  for (const auto& group : groups) {
    const auto fade =
        std::ranges::find_if(list.fades, [&](const DrawFade& each) { return Span(each.begin, each.end) == group; });
    const float unfade = fade == list.fades.end() ? 1 : _layers.UnfadeOf(list, *fade, _backend->DrawsLayers());
    // With no budget, all that it lacks is made in time.
    if (_painter.CanDrawWhole(list, group.first, group.second, unfade, !_cache.HasBudget())) continue;
    // A frame that holds a group back draws little, and makes what it lacks with the time that drawing would take.
    _painter.CanDrawWhole(list, group.first, group.second, unfade, true);
    held.push_back(group);
    auto& shapes = _held.emplace_back();
    for (size_t index = group.first; index < group.second; ++index) shapes.push_back(list.items[index].shape);
  }
  // Once what was held lacks no raster, the frames that follow, still holding it, draw its fades' pictures off the
  // screen within their budget, so that the frame that shows it only blends them: drawn with it, they made that frame
  // the slowest of its screen (docs/performance.md).
  constexpr int kMostFramesAhead = 4;
  if (wasHeld && held.empty() && _backend->DrawsLayers() && _shown.size == list.size &&
      _framesAhead < kMostFramesAhead) {
    ++_framesAhead;
    if (!_layers.Prepare(list, true, _blurredAreas, true)) {
      held = groups;
      for (const auto& [begin, end] : groups) {
        auto& shapes = _held.emplace_back();
        for (size_t index = begin; index < end; ++index) shapes.push_back(list.items[index].shape);
      }
    }
  }
  if (held.empty()) _framesAhead = 0;
  auto& leftOut = _painter.LeftOut();
  std::vector<Rect> drawnAreas;
  bool layered = false;
  if (held.empty()) {
    // The window shows what it kept, not the list that the damage was found against.
    if (wasHeld) {
      regions = {_screen};
      _cache.KeepToBudget();
    }
    std::tie(drawnAreas, layered) = Paint(list, regions);
    _shown = list;
    _hidesBeneath = cover && cover->second >= 1;
  } else {
    // The window keeps what it showed, so that a screen that fades out as the held one fades in does not leave the
    // window empty; the first frame shows what lies beneath them. A target that keeps what it shows still shows it.
    if (_shown.size != list.size) {
      auto beneath = Without(list, held);
      std::tie(drawnAreas, layered) = Paint(beneath, regions);
      _shown = std::move(beneath);
    } else if (!_backend->KeepsTarget()) {
      std::tie(drawnAreas, layered) = Paint(_shown, regions);
    }
    _underlay.Forget();
  }
  _blurredAreas = StillBlurred(_blurredAreas, drawnAreas, stretched, list.size);
  _leftOutAreas = StillBlurred(_leftOutAreas, drawnAreas, leftOut, list.size);
  leftOut.clear();
  // All of it is drawn again once it can be, though a still window draws only what is blurred.
  if (!held.empty()) _blurredAreas = _leftOutAreas = {_screen};
  if (_backend->DrawsLayers() && !drawnAreas.empty()) _pictures.NoteShown(_shown, regions, layered);
  _aheadReady = _painter.MakeReady(list);
  return _cache.EndFrame();
}

std::optional<std::pair<size_t, float>> Renderer::TopCover(const DrawList& list) {
  for (size_t index = list.items.size(); index-- > 0;) {
    const auto& item = list.items[index];
    const auto* picture = std::get_if<DrawPicture>(&item.shape);
    // A plain fill, whose raster is no question.
    if (!picture || picture->sprite || item.color.a <= 0) continue;
    if (_layers.Covers(item, item.color.a)) return std::pair(index, item.color.a);
  }
  return std::nullopt;
}

std::vector<Renderer::Span> Renderer::GroupsOf(const DrawList& list,
                                               const std::optional<std::pair<size_t, float>>& cover) const {
  std::vector<Span> groups;
  for (const auto& fade : list.fades) groups.emplace_back(fade.begin, fade.end);
  // A cover that begins to fade out over what the window has not shown, as one does over a new screen, shows it whole
  // or not yet, as a fade in would.
  if (_hidesBeneath && cover && cover->second < 1 && cover->first > 0) groups.emplace_back(0, cover->first);
  const auto at = [&](const Shapes& shapes, size_t begin) {
    return begin + shapes.size() <= list.items.size() &&
           std::ranges::equal(shapes, std::span(list.items).subspan(begin, shapes.size()), {}, {}, &DrawItem::shape);
  };
  for (const auto& shapes : _held) {
    if (shapes.empty() || std::ranges::any_of(list.fades, [&](const DrawFade& fade) {
          return fade.end - fade.begin == shapes.size() && at(shapes, fade.begin);
        })) {
      continue;
    }
    // Its fade has ended, or its items lie elsewhere.
    for (size_t begin = 0; begin + shapes.size() <= list.items.size(); ++begin) {
      if (!at(shapes, begin)) continue;
      groups.emplace_back(begin, begin + shapes.size());
      break;
    }
  }
  std::ranges::sort(groups);
  return groups;
}

std::pair<std::vector<Rect>, bool> Renderer::Paint(const DrawList& list, const std::vector<Rect>& regions) {
  _layers.Prepare(list, _backend->DrawsLayers(), _blurredAreas);
  bool underlaid = _underlay.Prepare(list, _backend->DrawsLayers() && _layers.IsEmpty(), _blurredAreas);
  // A frame that redraws the whole window over still items, as the cover of a change of screens fades out over a new
  // one, would fill a picture of all of it just as the new screen makes its rasters, where the game's memory
  // peaked. It draws them in the window, as into the picture, with no tinted copies; the frames that follow take the
  // parts that they need from the window.
  const bool whole = underlaid && std::ranges::any_of(regions, [&](const Rect& region) {
                       return region.Intersection(_screen) == _screen;
                     });
  if (whole) {
    _underlay.Forget();
    underlaid = false;
  }
  std::vector<Rect> drawnAreas;
  bool layered = false;
  for (const Rect& each : regions) {
    const Rect region = each.Intersection(_screen);
    if (region.IsEmpty()) continue;
    const auto pixels = paint::SnapEdges(region, _screen.height);
    drawnAreas.push_back({static_cast<float>(pixels.x), _screen.height - static_cast<float>(pixels.y + pixels.h),
                          static_cast<float>(pixels.w), static_cast<float>(pixels.h)});
    if (underlaid) {
      _underlay.Copy(list, drawnAreas.back());
      _painter.DrawItems(list, _underlay.Beneath(), list.items.size(), {.region = region});
      continue;
    }
    _painter.FillBackground(region, list.background);
    const auto drawn = _layers.Draw(list, region);
    layered = layered || drawn;
    _painter.DrawItems(list, drawn.value_or(0), list.items.size(), {.region = region, .once = whole});
  }
  SDL_RenderSetClipRect(_sdl, nullptr);
  return {std::move(drawnAreas), layered};
}

std::vector<Rect> Renderer::Regions(std::vector<Rect> damage) const {
  if (_leftOutAreas.empty() || !_cache.HadTimeToSpare()) return damage;
  auto late = Outside(_leftOutAreas, damage);
  damage.insert(damage.end(), late.begin(), late.end());
  return damage;
}

}  // namespace mornetta
