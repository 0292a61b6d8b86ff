/*
 * Measures text with one set of fonts and captures lists through a software canvas, which is kept
 * between captures and rebuilt only when a list's size differs.
 */
#include "platform/sdl/sdl_display.hpp"

#include "platform/sdl/fonts.hpp"
#include "platform/sdl/software_canvas.hpp"

namespace mornetta {

SdlDisplay::SdlDisplay(const std::filesystem::path& fontFolder) : _fonts(std::make_unique<Fonts>(fontFolder)) {}

// Defaulted here because the header only declares `Fonts` and `SoftwareCanvas`, and `unique_ptr`
// needs complete types to delete them.
SdlDisplay::~SdlDisplay() = default;

FontMetrics SdlDisplay::Metrics(FontWeight weight) { return _fonts->Metrics(weight); }

float SdlDisplay::MeasureText(std::string_view line, FontWeight weight) { return _fonts->Measure(line, weight); }

Bitmap SdlDisplay::Capture(const DrawList& list) {
  if (!_canvas || _canvas->Size() != list.size) _canvas = std::make_unique<SoftwareCanvas>(list.size, *_fonts);
  _canvas->Draw(list, Sharpness::Exact);
  return _canvas->Read();
}

}  // namespace mornetta
