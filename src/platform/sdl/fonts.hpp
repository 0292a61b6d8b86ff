#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/ports/display.hpp"
#include "platform/sdl/surfaces.hpp"

namespace mornetta {

// The game's typeface. A weight's file is opened when it is first used. One that cannot be read is logged, and the
// other weight stands in for it; with neither, lines take room but show nothing.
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
  std::set<std::filesystem::path> _unreadable;
};

}  // namespace mornetta
