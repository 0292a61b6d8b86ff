#include "platform/sdl/window_pictures.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include <SDL.h>

#include "engine/scene/damage.hpp"
#include "platform/sdl/paint_geometry.hpp"

namespace mornetta {
namespace {

using paint::SnapEdges;
using paint::ToSdl;
using paint::UnfadedColor;

Color UnfadedAsDrawn(Color color, float unfade) {
  // A fade that changes by less than a step changes nothing.
  color.a = static_cast<float>(ToSdl(UnfadedColor(color, unfade)).a) / 255;
  return color;
}

}  // namespace

DrawItem Unfaded(const DrawItem& item, float unfade) {
  DrawItem unfaded = item;
  unfaded.color = UnfadedAsDrawn(item.color, unfade);
  return unfaded;
}

bool Shows(const std::vector<DrawItem>& shows, const DrawList& list, size_t begin, size_t end, float unfade) {
  const auto first = list.items.begin() + static_cast<std::ptrdiff_t>(begin);
  const auto last = list.items.begin() + static_cast<std::ptrdiff_t>(end);
  // As `Unfaded` would give them, without a copy of each.
  return std::ranges::equal(shows.begin(), shows.end(), first, last, [&](const DrawItem& shown, const DrawItem& item) {
    return shown.color == UnfadedAsDrawn(item.color, unfade) && shown.transform == item.transform &&
           shown.clip == item.clip && shown.shape == item.shape;
  });
}

void WindowPictures::Resize(const Rect& screen) {
  _screen = screen;
  _spare.reset();
  _showsLast = false;
}

SdlPtr<SDL_Texture> WindowPictures::New(Vec2Int size) {
  if (_spare) {
    Vec2Int spare{0, 0};
    SDL_QueryTexture(_spare.get(), nullptr, nullptr, &spare.x, &spare.y);
    if (spare == size) return std::move(_spare);
    _spare.reset();
  }
  return SdlPtr<SDL_Texture>(SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
}

void WindowPictures::Retire(OffScreen& picture) {
  Spare(std::move(picture.pixels));
  picture = {};
}

void WindowPictures::Spare(SdlPtr<SDL_Texture> pixels) {
  if (!_spare) _spare = std::move(pixels);
}

bool WindowPictures::TakeWindow(SDL_Texture& picture, const std::vector<Rect>& parts, int top) {
  // A few rows at a time, so as not to hold a third copy of the window.
  constexpr int kRows = 64;
  std::vector<std::uint32_t> pixels;
  for (const Rect& part : parts) {
    const auto place = SnapEdges(part, _screen.height);
    const int pitch = place.w * 4;
    for (int row = place.y; row < place.y + place.h; row += kRows) {
      const SDL_Rect band{place.x, row, place.w, std::min(kRows, place.y + place.h - row)};
      pixels.resize(static_cast<size_t>(band.w) * static_cast<size_t>(band.h));
      const SDL_Rect into{band.x, band.y - top, band.w, band.h};
      if (SDL_RenderReadPixels(_sdl, &band, SDL_PIXELFORMAT_RGB888, pixels.data(), pitch) != 0 ||
          SDL_UpdateTexture(&picture, &into, pixels.data(), pitch) != 0) {
        return false;
      }
    }
  }
  return true;
}

void WindowPictures::NoteShown(const DrawList& list, const std::vector<Rect>& regions, bool layered) {
  const bool whole =
      std::ranges::any_of(regions, [&](const Rect& region) { return region.Intersection(_screen) == _screen; });
  _showsLast = !layered && (whole || _showsLast);
  _last = &list;
}

// A screen beneath a dialog that begins to open, or beneath and within one that begins to close, is mostly what the
// window shows: copying it, and drawing over where they differ, costs a small part of drawing it whole, in the first
// frame of the fade, which must also draw the rest.
std::optional<std::vector<Rect>> WindowPictures::TargetDiffers(const DrawList& list, size_t begin, size_t unfadedFrom,
                                                               size_t end, float unfade, bool covers) const {
  // Past this share of the screen, drawing it whole costs little more.
  constexpr float kMostShare = 0.5F;
  if (!_showsLast || !_last || list.background != _last->background || begin >= end) return std::nullopt;
  // As drawn: in whole steps of each colour, and left out where clear.
  const auto asDrawn = [](DrawItem item, Color color) {
    const auto drawn = ToSdl(color);
    item.color = {drawn.r / 255.0F, drawn.g / 255.0F, drawn.b / 255.0F, drawn.a / 255.0F};
    return item;
  };
  const auto colorOf = [&](size_t index) {
    return index < unfadedFrom ? list.items[index].color : UnfadedColor(list.items[index].color, unfade);
  };
  DrawList shown{list.size, list.pixelsPerUnit, list.background};
  DrawList wanted = shown;
  const auto& lastItems = _last->items;
  auto from = lastItems.begin();
  // What lies beneath one that covers the screen is hidden.
  if (covers) {
    const auto first = asDrawn(list.items[begin], colorOf(begin));
    const auto found = std::find_if(lastItems.rbegin(), lastItems.rend(),
                                    [&](const DrawItem& item) { return asDrawn(item, item.color) == first; });
    if (found == lastItems.rend()) return std::nullopt;
    from = std::prev(found.base());
  }
  for (auto item = from; item != lastItems.end(); ++item) {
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

void WindowPictures::Take(OffScreen& picture, const DrawList& list, size_t begin, size_t end, float unfade,
                          const std::vector<Rect>& differs, const std::vector<Rect>& blurred) {
  Vec2Int size{0, 0};
  if (picture.pixels) SDL_QueryTexture(picture.pixels.get(), nullptr, nullptr, &size.x, &size.y);
  if (size != list.size) picture.pixels = New(list.size);
  if (!picture.pixels) return;
  if (!TakeWindow(*picture.pixels, {_screen})) {
    picture.pixels.reset();
    return;
  }
  picture.shows.clear();
  std::ranges::transform(list.items.begin() + static_cast<std::ptrdiff_t>(begin),
                         list.items.begin() + static_cast<std::ptrdiff_t>(end), std::back_inserter(picture.shows),
                         [&](const auto& item) { return Unfaded(item, unfade); });
  // Drawn over again as where it is blurred.
  picture.blurred = blurred;
  picture.blurred.insert(picture.blurred.end(), differs.begin(), differs.end());
  if (!picture.blurred.empty()) picture.blurred = Cover(picture.blurred, list.size);
}

}  // namespace mornetta
