#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "platform/sdl/handles.hpp"

namespace mornetta {

// Finds room for rectangles on a page, in rows of like heights. A row is taken up again once all of it is free.
class ShelfPacker {
 public:
  explicit ShelfPacker(Vec2Int size) : _size(size) {}

  // Where a rectangle of `size` goes, by its top left corner; nothing when the page has no room for it.
  std::optional<Vec2Int> Place(Vec2Int size);
  // Gives back what was placed at `at`.
  void Free(Vec2Int at);
  bool IsEmpty() const { return _shelves.empty(); }

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int filled = 0;  // from the left
    int held = 0;
  };

  Vec2Int _size;
  std::vector<Shelf> _shelves;  // from the top down
};

class DrawingBackend;
class TextureAtlas;

// A small raster's place on a page that it shares. It gives the place back when it goes.
class AtlasSlot {
 public:
  AtlasSlot() = default;
  AtlasSlot(AtlasSlot&& other) noexcept;
  AtlasSlot& operator=(AtlasSlot&& other) noexcept;
  ~AtlasSlot();

  explicit operator bool() const { return _atlas != nullptr; }
  SDL_Texture* Texture() const;
  // Where the raster's own pixels lie on the page, within the border that repeats its edges.
  Vec2Int At() const { return _at; }
  Vec2Int Size() const { return _size; }

 private:
  friend class TextureAtlas;
  AtlasSlot(TextureAtlas& atlas, int page, Vec2Int at, Vec2Int size)
      : _atlas(&atlas), _page(page), _at(at), _size(size) {}

  TextureAtlas* _atlas = nullptr;
  int _page = 0;
  Vec2Int _at{0, 0};
  Vec2Int _size{0, 0};
};

// Puts small rasters together on a few large textures. A renderer pays for each change of texture while drawing, and
// consecutive copies from one page cost as one.
class TextureAtlas {
 public:
  static constexpr int kPageSide = 512;
  // Larger rasters keep a texture of their own.
  static constexpr int kLargestSide = 256;

  TextureAtlas(SDL_Renderer& renderer, const DrawingBackend& backend) : _sdl(&renderer), _backend(&backend) {}
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // An empty slot when the pixels are too large to share a page, or no texture could be made.
  AtlasSlot Add(const SDL_Surface& pixels);
  int Pages() const;

 private:
  friend class AtlasSlot;

  struct Page {
    SdlPtr<SDL_Texture> texture;
    ShelfPacker packer{{kPageSide, kPageSide}};
  };

  // The index of a new empty page; nothing when no texture could be made.
  std::optional<size_t> OpenPage();
  void Release(int page, Vec2Int at);

  SDL_Renderer* _sdl;
  const DrawingBackend* _backend;
  std::vector<std::unique_ptr<Page>> _pages;  // an empty page is given up, but for the first
};

}  // namespace mornetta
