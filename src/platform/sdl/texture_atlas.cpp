#include "platform/sdl/texture_atlas.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include <SDL.h>

#include "platform/sdl/drawing_backend.hpp"

namespace mornetta {
namespace {

// Rows are as tall as their tallest raster, rounded up to this, so that rasters of nearly one height share them.
constexpr int kHeightStep = 8;
// Filtering reads a pixel beyond the edge, so each raster is framed by a copy of its outermost pixels.
constexpr int kBorder = 1;

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

// The pixels with their edges repeated around them, as one block of 32-bit rows.
std::vector<std::uint32_t> Framed(const SDL_Surface& pixels) {
  const int width = pixels.w + 2 * kBorder;
  const int height = pixels.h + 2 * kBorder;
  std::vector<std::uint32_t> framed(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const int sourceY = std::clamp(y - kBorder, 0, pixels.h - 1);
    const auto* source = static_cast<const std::uint32_t*>(pixels.pixels) + sourceY * (pixels.pitch / 4);
    auto* row = framed.data() + static_cast<size_t>(y) * width;
    std::memcpy(row + kBorder, source, sizeof(std::uint32_t) * pixels.w);
    std::fill_n(row, kBorder, source[0]);
    std::fill_n(row + kBorder + pixels.w, kBorder, source[pixels.w - 1]);
  }
  return framed;
}

}  // namespace

std::optional<Vec2Int> ShelfPacker::Place(Vec2Int size) {
  if (size.x <= 0 || size.y <= 0 || size.x > _size.x || size.y > _size.y) return std::nullopt;
  const int height = std::min(RoundUp(size.y, kHeightStep), _size.y);

  // The lowest row that fits, so that tall rows are left for tall rasters. A row in use is shared by rasters of about
  // its height while there is room for a new row; a free row is as good as new.
  Shelf* alike = nullptr;
  Shelf* any = nullptr;
  for (auto& shelf : _shelves) {
    if (shelf.height < height || shelf.filled + size.x > _size.x) continue;
    if (!any || shelf.height < any->height) any = &shelf;
    if ((shelf.held == 0 || shelf.height <= height + height / 2) && (!alike || shelf.height < alike->height)) {
      alike = &shelf;
    }
  }
  const int bottom = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
  Shelf* best = alike;
  if (!best && bottom + height <= _size.y) best = &_shelves.emplace_back(Shelf{.top = bottom, .height = height});
  if (!best) best = any;
  if (!best) return std::nullopt;
  const Vec2Int at{best->filled, best->top};
  best->filled += size.x;
  ++best->held;
  return at;
}

void ShelfPacker::Free(Vec2Int at) {
  const auto shelf = std::ranges::find(_shelves, at.y, &Shelf::top);
  if (shelf == _shelves.end() || shelf->held == 0) return;
  if (--shelf->held == 0) shelf->filled = 0;
  while (!_shelves.empty() && _shelves.back().held == 0) _shelves.pop_back();
}

AtlasSlot::AtlasSlot(AtlasSlot&& other) noexcept
    : _atlas(std::exchange(other._atlas, nullptr)), _page(other._page), _at(other._at), _size(other._size) {}

AtlasSlot& AtlasSlot::operator=(AtlasSlot&& other) noexcept {
  if (this != &other) {
    if (_atlas) _atlas->Release(_page, _at);
    _atlas = std::exchange(other._atlas, nullptr);
    _page = other._page;
    _at = other._at;
    _size = other._size;
  }
  return *this;
}

AtlasSlot::~AtlasSlot() {
  if (_atlas) _atlas->Release(_page, _at);
}

SDL_Texture* AtlasSlot::Texture() const { return _atlas ? _atlas->_pages[_page]->texture.get() : nullptr; }

AtlasSlot TextureAtlas::Add(const SDL_Surface& pixels) {
  if (pixels.w > kLargestSide || pixels.h > kLargestSide || pixels.w <= 0 || pixels.h <= 0) return {};
  const Vec2Int framed{pixels.w + 2 * kBorder, pixels.h + 2 * kBorder};

  std::optional<Vec2Int> at;
  size_t index = 0;
  for (size_t page = 0; page < _pages.size() && !at; ++page) {
    if (!_pages[page]) continue;
    at = _pages[page]->packer.Place(framed);
    index = page;
  }
  if (!at) {
    const auto opened = OpenPage();
    if (!opened) return {};
    index = *opened;
    at = _pages[index]->packer.Place(framed);
  }

  const SDL_Rect frame{at->x, at->y, framed.x, framed.y};
  const auto block = Framed(pixels);
  SDL_UpdateTexture(_pages[index]->texture.get(), &frame, block.data(), framed.x * 4);
  return {*this, static_cast<int>(index), *at + kBorder, {pixels.w, pixels.h}};
}

std::optional<size_t> TextureAtlas::OpenPage() {
  auto page = std::make_unique<Page>();
  page->texture = _backend->NewTexture(*_sdl, {kPageSide, kPageSide}, false);
  if (!page->texture) return std::nullopt;
  SDL_SetTextureBlendMode(page->texture.get(), SDL_BLENDMODE_BLEND);

  const auto gap = std::ranges::find_if(_pages, [](const auto& other) { return !other; });
  if (gap != _pages.end()) {
    *gap = std::move(page);
    return gap - _pages.begin();
  }
  _pages.push_back(std::move(page));
  return _pages.size() - 1;
}

int TextureAtlas::Pages() const {
  return static_cast<int>(std::ranges::count_if(_pages, [](const auto& page) { return page != nullptr; }));
}

void TextureAtlas::Release(int page, Vec2Int at) {
  auto& packer = _pages[page]->packer;
  packer.Free(at - kBorder);
  if (packer.IsEmpty() && Pages() > 1) _pages[page].reset();
}

}  // namespace mornetta
