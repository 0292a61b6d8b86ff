#pragma once

#include <optional>
#include <vector>

#include "engine/ports/display.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/handles.hpp"

namespace mornetta {

// Items drawn off the screen, kept while they stay the same.
struct OffScreen {
  SdlPtr<SDL_Texture> pixels;
  std::vector<DrawItem> shows;  // unfaded
  std::vector<Rect> blurred;    // where a raster stands in for a sharper one, or is still to come
};

// The item drawn off the screen with the fade of `unfade` taken out, as it is drawn: a fade that changes by less than a
// step changes nothing.
DrawItem Unfaded(const DrawItem& item, float unfade);
// Whether the picture shows the items from `begin` to `end` with that fade taken out.
bool Shows(const std::vector<DrawItem>& shows, const DrawList& list, size_t begin, size_t end, float unfade);

// The pictures of the window's size that are drawn off the screen, and what the window shows, which they may be taken
// from: copying the window's pixels costs a small part of drawing them.
class WindowPictures {
 public:
  WindowPictures(SDL_Renderer& sdl, Fonts& fonts) : _sdl(&sdl), _fonts(&fonts) {}

  // The window is of another size, and shows nothing that is known.
  void Resize(const Rect& screen);
  // A target of the window's size: the spare one when it fits. A picture let go of becomes the spare, as one is soon
  // needed again, and making one costs as much as drawing a part of the window.
  SdlPtr<SDL_Texture> New(Vec2Int size);
  void Retire(OffScreen& picture);
  void Spare(SdlPtr<SDL_Texture> pixels);
  // Lets the spare go, as when the window rests, until a fade begins.
  void LetSpareGo() { _spare.reset(); }

  // Copies the window's pixels within the parts (whole pixels, y up) into the picture, whose top row is the window's
  // row `top` (down from the top).
  bool TakeWindow(SDL_Texture& picture, const std::vector<Rect>& parts, int top = 0);
  // Keeps the list, which outlives this until the next call, and what the window shows: the parts that are not drawn
  // show what they showed, which the caller vouches for. Blended as a layer, a fade shows other pixels than its items
  // drawn one by one where they overlap.
  void NoteShown(const DrawList& list, const std::vector<Rect>& regions, bool layered);
  const std::vector<DrawItem>& LastItems() const { return _last ? _last->items : _none; }
  // Where the window differs from the items from `begin` to `end` drawn over the background, those from `unfadedFrom`
  // with the fade of `unfade` taken out, and over what it hides where the first `covers` the screen; none where that is
  // much of the screen. A picture of them is then copied from it (see `Take`).
  std::optional<std::vector<Rect>> TargetDiffers(const DrawList& list, size_t begin, size_t unfadedFrom, size_t end,
                                                 float unfade, bool covers = false) const;
  // The window's pixels, of the items from `begin` to `end`, to be drawn over where they `differ` and where the
  // window is `blurred`.
  void Take(OffScreen& picture, const DrawList& list, size_t begin, size_t end, float unfade,
            const std::vector<Rect>& differs, const std::vector<Rect>& blurred);

 private:
  SDL_Renderer* _sdl;
  Fonts* _fonts;
  Rect _screen;
  SdlPtr<SDL_Texture> _spare;
  // The last list drawn, and whether the window shows its items drawn one by one over its background.
  const DrawList* _last = nullptr;
  std::vector<DrawItem> _none;
  bool _showsLast = false;
};

}  // namespace mornetta
