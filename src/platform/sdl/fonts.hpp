#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ports/display.hpp"
#include "platform/sdl/surfaces.hpp"

namespace mornetta {

// The game's typeface. A weight's file is opened when it is first used.
class Fonts {
 public:
  // Sizes are given in this many steps to the pixel.
  static constexpr int kStepsPerPixel = 8;

  struct Line {
    Surface pixels;    // white; none when there is nothing to see
    int baseline = 0;  // from the top
  };

  explicit Fonts(std::filesystem::path folder);
  ~Fonts();

  FontMetrics Metrics(FontWeight weight);
  // In ems.
  float Measure(std::string_view line, FontWeight weight);
  Line Rasterise(const std::string& line, FontWeight weight, int emSteps);

 private:
  struct Face;
  Face& FaceOf(FontWeight weight);

  std::filesystem::path _folder;
  std::array<std::unique_ptr<Face>, 2> _faces;
};

}  // namespace mornetta
