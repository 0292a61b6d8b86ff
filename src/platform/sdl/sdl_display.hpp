#pragma once

#include <filesystem>
#include <memory>

#include "engine/ports/display.hpp"

namespace mornetta {

class Fonts;
class SoftwareCanvas;

// What the window and the headless display share: the typeface, and drawing off screen.
class SdlDisplay : public IDisplay {
 public:
  explicit SdlDisplay(const std::filesystem::path& fontFolder);
  ~SdlDisplay() override;

  FontMetrics Metrics(FontWeight weight) override;
  float MeasureText(std::string_view line, FontWeight weight) override;
  Bitmap Capture(const DrawList& list) override;

  Fonts& GetFonts() { return *_fonts; }

 private:
  std::unique_ptr<Fonts> _fonts;
  std::unique_ptr<SoftwareCanvas> _canvas;
};

}  // namespace mornetta
