#include "platform/sdl/flight_underlay.hpp"

#include <algorithm>
#include <iterator>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/scene/damage.hpp"
#include "platform/sdl/paint_geometry.hpp"

namespace mornetta {
namespace {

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

constexpr int kBandRows = 64;

}  // namespace

Rect FlightUnderlay::RowsOf(size_t index) const {
  const Rect& screen = _painter->Screen();
  const int height = static_cast<int>(screen.height);
  const int top = static_cast<int>(index) * kBandRows;
  const int bottom = std::min(height, top + kBandRows);
  return {0, static_cast<float>(height - bottom), screen.width, static_cast<float>(bottom - top)};
}

std::vector<std::pair<size_t, Rect>> FlightUnderlay::BandsOf(const Rect& part, bool make) {
  const Rect& screen = _painter->Screen();
  const int height = static_cast<int>(screen.height);
  const auto pixels = paint::SnapEdges(part.Intersection(screen), screen.height);
  std::vector<std::pair<size_t, Rect>> found;
  if (pixels.w <= 0 || pixels.h <= 0) return found;
  _bands.resize(static_cast<size_t>((height + kBandRows - 1) / kBandRows));
  _copied.resize(_bands.size());
  for (int index = pixels.y / kBandRows; index * kBandRows < pixels.y + pixels.h; ++index) {
    auto& band = _bands[static_cast<size_t>(index)];
    if (!band && make && !_spares.empty()) {
      band = std::move(_spares.back());
      _spares.pop_back();
    } else if (!band && make) {
      band.reset(SDL_CreateTexture(_painter->Sdl(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                   static_cast<int>(screen.width), kBandRows));
    }
    if (!band) return {};
    found.emplace_back(static_cast<size_t>(index), part.Intersection(RowsOf(static_cast<size_t>(index))));
  }
  return found;
}

// A band that the last frames did not copy from goes, and is made again if a frame needs it: a tile that flew from the
// top of the board to the dock held most of the bands at once, where its last frames pass over a few. The
// memory of the last two serves the next bands made, as a flight leaves one band as it comes to another: a band made
// anew costs a page fault for each page of it, as it is cleared, a large share of a flight's frames.
void FlightUnderlay::LetPassedBandsGo() {
  constexpr std::int64_t kIdleFrames = 2;
  constexpr size_t kMostSpare = 2;
  for (size_t index = 0; index < _bands.size(); ++index) {
    if (!_bands[index] || _frame - _copied[index] <= kIdleFrames) continue;
    _spares.push_back(std::move(_bands[index]));
    if (_spares.size() > kMostSpare) _spares.erase(_spares.begin());
    _drawn = Outside(std::move(_drawn), {RowsOf(index)});
  }
}

void FlightUnderlay::Retire() {
  _bands.clear();
  _spares.clear();
  _copied.clear();
  _picture = {};
  _ready = false;
}

bool FlightUnderlay::Prepare(const DrawList& list, bool worth, const std::vector<Rect>& blurred) {
  constexpr size_t kLeastBeneath = 32;
  // Those above are looked at in every frame, though most lie outside what it redraws.
  const auto enough = [&](size_t beneath) { return beneath >= kLeastBeneath && beneath >= 3 * list.items.size() / 4; };
  ++_frame;
  LetPassedBandsGo();
  const size_t beneath = _picture.shows.size();
  const bool kept = _ready && beneath <= list.items.size() && Shows(_picture.shows, list, 0, beneath, 1);
  if (worth && kept && enough(beneath)) return true;

  const auto& last = _pictures->LastItems();
  const auto still = static_cast<size_t>(std::ranges::mismatch(list.items, last).in1 - list.items.begin());
  if (!worth || !enough(still) || still == list.items.size()) {
    Retire();
    _drawn = {};
    _takeable = {};
    return false;
  }
  _ready = true;
  _picture.shows.clear();
  std::ranges::transform(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(still),
                         std::back_inserter(_picture.shows), [&](const auto& item) { return Unfaded(item, 1); });
  _drawn.clear();
  _takeable.clear();
  // Mostly the window shows them already, as they were still in the last frame: there they are taken from it.
  if (const auto differs = _pictures->TargetDiffers(list, 0, still, still, 1)) {
    auto holes = blurred;
    holes.insert(holes.end(), differs->begin(), differs->end());
    _takeable = Outside({_painter->Screen()}, holes);
  }
  return true;
}

void FlightUnderlay::Copy(const DrawList& list, const Rect& region) {
  // Enough for a flight's way; past them, what is drawn is drawn again.
  constexpr size_t kMostParts = 64;
  auto missing = Outside({region}, _drawn);
  // Where the window still shows the items beneath, a copy of its pixels costs a small part of drawing them.
  if (!missing.empty() && !_takeable.empty()) {
    std::vector<Rect> taken;
    for (const Rect& part : missing) {
      for (const Rect& shown : _takeable) {
        if (const Rect both = part.Intersection(shown); !both.IsEmpty()) taken.push_back(both);
      }
    }
    taken = Joined(std::move(taken));
    bool took = true;
    for (const Rect& part : taken) {
      const auto bands = BandsOf(part, true);
      took = took && !bands.empty();
      for (const auto& [index, within] : bands) {
        took = took && _pictures->TakeWindow(*_bands[index], {within}, static_cast<int>(index) * kBandRows);
      }
    }
    if (took) {
      missing = Outside(std::move(missing), taken);
      _drawn.insert(_drawn.end(), taken.begin(), taken.end());
    } else {
      _takeable.clear();
    }
  }
  // It is drawn over there.
  _takeable = Outside(std::move(_takeable), {region});
  missing = Joined(std::move(missing));
  auto* const sdl = _painter->Sdl();
  const Rect& screen = _painter->Screen();
  for (const Rect& part : missing) {
    const size_t stretched = _painter->Stretched().size();
    for (const auto& [index, within] : BandsOf(part, true)) {
      // Drawn as in the window, which the band is a part of.
      SDL_SetRenderTarget(sdl, _bands[index].get());
      const SDL_Rect window{0, -static_cast<int>(index) * kBandRows, static_cast<int>(screen.width),
                            static_cast<int>(screen.height)};
      SDL_RenderSetViewport(sdl, &window);
      _painter->FillBackground(within, list.background);
      _painter->DrawItems(list, 0, _picture.shows.size(), {.region = within, .once = true});
    }
    SDL_SetRenderTarget(sdl, nullptr);
    // What stands in for a sharper raster is drawn again.
    if (_painter->Stretched().size() == stretched) _drawn.push_back(part);
  }
  if (_drawn.size() > kMostParts) _drawn.erase(_drawn.begin(), _drawn.end() - kMostParts);
  _painter->ClipTo(region);
  for (const auto& [index, within] : BandsOf(region, false)) {
    _copied[index] = _frame;
    auto* const band = _bands[index].get();
    const SDL_Rect place{0, static_cast<int>(index) * kBandRows, static_cast<int>(screen.width), kBandRows};
    SDL_SetTextureBlendMode(band, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl, band, nullptr, &place);
  }
}

}  // namespace mornetta
