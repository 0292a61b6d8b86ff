#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/scene.hpp"
#include "platform/sdl/software_canvas.hpp"
#include "play/play_fixture.hpp"

namespace mornetta {
namespace {

class Redraw : public PlayTest {};

float Area(const std::vector<Rect>& rects) {
  float area = 0;
  for (const auto& rect : rects) area += rect.width * rect.height;
  return area;
}

// The first pixel, from the top left, where two pictures differ by more than rounding; -1 when none does. A tint is
// taken either while copying or ahead of it, as the raster cache has seen it, which rounds a little differently.
std::ptrdiff_t FirstDifference(const Bitmap& a, const Bitmap& b) {
  constexpr int kRounding = 3;
  const auto [left, right] = std::ranges::mismatch(
      a.rgba, b.rgba, [](std::uint8_t x, std::uint8_t y) { return std::abs(x - y) <= kRounding; });
  return left == a.rgba.end() ? -1 : (left - a.rgba.begin()) / 4;
}

// A tile flies to the dock: each frame redraws a small part of the window over the last picture, and the result is
// what drawing the whole frame would give. Then the still board presents nothing.
TEST_F(Redraw, AFrameRedrawsWhatChangedAndLooksAsIfDrawnWhole) {
  StartAtLevel(3);
  EnterLevel();
  WaitForPuzzle();
  auto& engine = GetEngine();
  const Vec2Int size = engine.display.size;
  const auto list = [&] { return CurrentScene().Draw(CurrentScene().MainCamera(), size); };
  SoftwareCanvas partly(size, engine.display.GetFonts());
  SoftwareCanvas wholly(size, engine.display.GetFonts());
  partly.Draw(list(), Sharpness::Exact);

  const auto tiles = Look().With("CellView");
  const auto tile = std::ranges::find_if(tiles, &NodeView::tappable);
  ASSERT_NE(tile, tiles.end());
  const Vec2 at = engine.ScreenRect(*tile->node).Center();
  int redraws = 0;
  float largest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    if (frame < 2) engine.Post(PointerInput{frame == 0 ? PointerInput::Phase::Down : PointerInput::Phase::Up, at});
    const int presents = engine.display.presents;
    engine.RunFrames();
    if (engine.display.presents == presents) continue;
    ++redraws;
    largest = std::max(largest, Area(engine.display.lastDamage));
    const auto shown = list();
    partly.Draw(shown, Sharpness::Exact, engine.display.lastDamage);
    wholly.Draw(shown, Sharpness::Exact);
    ASSERT_EQ(FirstDifference(partly.Read(), wholly.Read()), -1) << "frame " << frame;
  }
  EXPECT_GT(redraws, 10);
  EXPECT_LT(largest, 0.5F * static_cast<float>(size.x * size.y));

  Wait(2s);
  const int presents = engine.display.presents;
  Wait(2s);
  EXPECT_EQ(engine.display.presents, presents);
}

// Drawn as a window draws while things move, the flying tile is stretched from rasters at hand. Once it rests, the
// picture is drawn again, exactly, only where it still shows something stretched: about where the tile landed, not
// along its way. Then it looks as if drawn whole.
TEST_F(Redraw, AQuickFlightIsSharpenedWhereItLandsAndThenLooksAsIfDrawnWhole) {
  StartAtLevel(3);
  EnterLevel();
  WaitForPuzzle();
  auto& engine = GetEngine();
  const Vec2Int size = engine.display.size;
  const auto list = [&] { return CurrentScene().Draw(CurrentScene().MainCamera(), size); };
  SoftwareCanvas partly(size, engine.display.GetFonts());
  SoftwareCanvas wholly(size, engine.display.GetFonts());
  partly.Draw(list(), Sharpness::Exact);

  const auto tiles = Look().With("CellView");
  const auto tile = std::ranges::find_if(tiles, &NodeView::tappable);
  ASSERT_NE(tile, tiles.end());
  const Rect rect = engine.ScreenRect(*tile->node);
  bool stretched = false;
  for (int frame = 0; frame < 90; ++frame) {
    if (frame < 2) {
      engine.Post(PointerInput{frame == 0 ? PointerInput::Phase::Down : PointerInput::Phase::Up, rect.Center()});
    }
    const int presents = engine.display.presents;
    engine.RunFrames();
    if (engine.display.presents == presents) continue;
    partly.Draw(list(), Sharpness::Quick, engine.display.lastDamage);
    stretched = stretched || !partly.StretchedAreas().empty();
  }
  ASSERT_TRUE(stretched);
  const auto blurred = partly.BlurredAreas();
  EXPECT_GT(Area(blurred), 0);
  EXPECT_LT(Area(blurred), 2 * rect.width * rect.height);

  const auto shown = list();
  EXPECT_TRUE(partly.Draw(shown, Sharpness::Exact, blurred));
  EXPECT_THAT(partly.BlurredAreas(), testing::IsEmpty());
  wholly.Draw(shown, Sharpness::Exact);
  EXPECT_EQ(FirstDifference(partly.Read(), wholly.Read()), -1);
}

}  // namespace
}  // namespace mornetta
