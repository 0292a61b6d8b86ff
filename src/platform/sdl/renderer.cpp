#include "platform/sdl/renderer.hpp"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "engine/scene/damage.hpp"
#include "platform/sdl/paint_geometry.hpp"

namespace mornetta {
namespace {

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& renderer, Fonts& fonts, Seconds rasterBudget)
    : _sdl(&renderer),
      _inSoftware(IsSoftware(renderer)),
      _atlas(renderer),
      _cache(fonts),
      _textures(renderer, _atlas, _cache, _inSoftware),
      _painter(renderer, _cache, _textures, _inSoftware),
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
  auto& stretched = _painter.Stretched();
  stretched.clear();
  if (std::exchange(_screen, Rect::FromCorners({0, 0}, list.size)) != _screen) {
    _blurredAreas.clear();
    _leftOutAreas.clear();
    _underlay.Forget();
    _pictures.Resize(_screen);
  }
  _painter.SetScreen(_screen);
  // Only in software are fades and what lies beneath a flight drawn off the screen.
  _layers.Prepare(list, _inSoftware, _blurredAreas);
  bool underlaid = _underlay.Prepare(list, _inSoftware && _layers.IsEmpty(), _blurredAreas);
  // A frame that redraws the whole window over still items, as the cover of a change of screens fades out over a new
  // one, would fill a picture of all of it (2 MB) just as the new screen makes its rasters, where the game's memory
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
  auto& leftOut = _painter.LeftOut();
  _blurredAreas = StillBlurred(_blurredAreas, drawnAreas, stretched, list.size);
  _leftOutAreas = StillBlurred(_leftOutAreas, drawnAreas, leftOut, list.size);
  leftOut.clear();
  if (_inSoftware) _pictures.NoteShown(list, regions, layered);
  _aheadReady = _painter.MakeReady(list);
  return _cache.EndFrame();
}

std::vector<Rect> Renderer::Regions(std::vector<Rect> damage) const {
  if (_leftOutAreas.empty() || !_cache.HadTimeToSpare()) return damage;
  auto late = Outside(_leftOutAreas, damage);
  damage.insert(damage.end(), late.begin(), late.end());
  return damage;
}

}  // namespace mornetta
