#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/sdl/item_painter.hpp"
#include "platform/sdl/window_pictures.hpp"

namespace mornetta {

// What lies still beneath a few items that change, as a tile flies over the board. In software each item costs a
// copy, and a tile that flies over the board lies over scores of them that keep still. Once the first three quarters of
// the list or more stay as they were in the last frame, those are drawn off the screen, only where a frame needs them,
// and copied from there at once while they keep still; the rest is drawn over that. A still screen, or a fade, has
// none. The picture is kept while they do, in bands of the window's width, each made once a frame needs it and let go
// once the frames no longer copy from it: a flight passes over a part of the window at a time, and a picture of all of
// it held all of the window's pixels.
class FlightUnderlay {
 public:
  FlightUnderlay(ItemPainter& painter, WindowPictures& pictures) : _painter(&painter), _pictures(&pictures) {}

  // Whether the list has one: none when `worth` is false. `blurred`: where the window shows something stretched.
  bool Prepare(const DrawList& list, bool worth, const std::vector<Rect>& blurred);
  // How many of the list's first items it shows.
  size_t Beneath() const { return _picture.shows.size(); }
  // Copies it within the region, drawing it first where it is not yet.
  void Copy(const DrawList& list, const Rect& region);
  // Lets the picture go, as the window is of another size or rests: the next flight draws it anew, mostly taken from
  // the window, where it held a window's pixels for as long as the board kept still.
  void Forget() { *this = FlightUnderlay(*_painter, *_pictures); }

 private:
  // The bands that the part (whole pixels, y up) lies in, made where they are not yet, with the part of it that each
  // holds; none where one could not be made.
  std::vector<std::pair<size_t, Rect>> BandsOf(const Rect& part, bool make);
  // Of a band, y up.
  Rect RowsOf(size_t index) const;
  void LetPassedBandsGo();
  void Retire();

  ItemPainter* _painter;
  WindowPictures* _pictures;
  OffScreen _picture;  // of the first items of the list, those that it `shows`
  bool _ready = false;
  std::vector<SdlPtr<SDL_Texture>> _bands;   // from the top down
  std::vector<SdlPtr<SDL_Texture>> _spares;  // let go, and not yet made again; what they hold is drawn nowhere
  std::vector<std::int64_t> _copied;         // the frame in which each was last copied from
  std::int64_t _frame = 0;
  std::vector<Rect> _drawn;     // where it is drawn, and sharp (whole pixels, y up)
  std::vector<Rect> _takeable;  // where the window shows its items as they are, and nothing over them
};

}  // namespace mornetta
