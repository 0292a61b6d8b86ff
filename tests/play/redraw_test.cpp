#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/asset_store.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/image.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_drag_view.hpp"
#include "platform/sdl/software_canvas.hpp"
#include "play/play_fixture.hpp"

namespace mornetta {
namespace {

// On the board of a level, with a window's picture drawn once, whole, and a tile that can be tapped.
class Redraw : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    StartAtLevel(3);
    EnterLevel();
    WaitForPuzzle();
    auto& display = GetEngine().display;
    partly.emplace(display.size, display.GetFonts());
    wholly.emplace(display.size, display.GetFonts());
    partly->Draw(List(), Sharpness::Exact);
    const auto tiles = Look().With("CellView");
    const auto tile = std::ranges::find_if(tiles, &NodeView::tappable);
    ASSERT_NE(tile, tiles.end());
    tileRect = GetEngine().ScreenRect(*tile->node);
  }

  DrawList List() { return CurrentScene().Draw(CurrentScene().MainCamera(), GetEngine().display.size); }
  // Taps the tile in the first two of 90 frames, and calls `redrawn` after each frame that presented a picture.
  void TapTileAndRun(const std::function<void(int frame)>& redrawn) {
    auto& engine = GetEngine();
    for (int frame = 0; frame < 90; ++frame) {
      if (frame < 2) {
        engine.Post(PointerInput{frame == 0 ? PointerInput::Phase::Down : PointerInput::Phase::Up, tileRect.Center()});
      }
      const int presents = engine.display.presents;
      engine.RunFrames();
      if (engine.display.presents != presents) redrawn(frame);
    }
  }

  // The window's picture, drawn as the window draws, and the same frame drawn whole.
  std::optional<SoftwareCanvas> partly;
  std::optional<SoftwareCanvas> wholly;
  Rect tileRect;
};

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
  auto& engine = GetEngine();
  const Vec2Int size = engine.display.size;
  int redraws = 0;
  float largest = 0;
  TapTileAndRun([&](int frame) {
    ++redraws;
    largest = std::max(largest, Area(engine.display.lastDamage));
    const auto shown = List();
    partly->Draw(shown, Sharpness::Exact, engine.display.lastDamage);
    wholly->Draw(shown, Sharpness::Exact);
    EXPECT_EQ(FirstDifference(partly->Read(), wholly->Read()), -1) << "frame " << frame;
  });
  EXPECT_GT(redraws, 10);
  EXPECT_LT(largest, 0.5F * static_cast<float>(size.x * size.y));

  Wait(2s);
  const int presents = engine.display.presents;
  Wait(2s);
  EXPECT_EQ(engine.display.presents, presents);
}

// What a tapped tile shows first, its shadow as it is lifted and its picture once it lands in the dock, the still board
// names ahead, at the size at which it is first shown, give or take a pixel of the lift's first frame, so that the
// window has made it before the tap.
TEST_F(Redraw, TheLookOfATappedTileIsNamedAheadByTheStillBoard) {
  const DrawList still = List();
  const auto namedAhead = [&](const Node& node) {
    const Vec2 size = GetEngine().ScreenRect(node).Size();
    return std::ranges::any_of(still.ahead, [&](const DrawItem& item) {
      const auto* picture = std::get_if<DrawPicture>(&item.shape);
      const Vec2 named = picture ? item.transform.Bounds(picture->rect).Size() : Vec2();
      return picture && picture->sprite == node.Get<Image>()->GetSprite() && std::abs(named.x - size.x) <= 1 &&
             std::abs(named.y - size.y) <= 1;
    });
  };
  std::optional<bool> shadowNamed;
  TapTileAndRun([&](int) {
    const Node* lifted = CurrentScene().Root().Find("Dragged");
    if (shadowNamed || !lifted || !lifted->IsActiveInHierarchy()) return;
    shadowNamed = namedAhead(*lifted->Find("Shadow"));
  });
  EXPECT_EQ(shadowNamed, true);
  const auto docked = Resolve<Dock>().DockedTiles();
  ASSERT_EQ(docked.size(), 1U);
  EXPECT_TRUE(namedAhead(*docked.front()->GetNode().Find("Docked")->Find("Backdrop")));
}

// The pictures of a tapped tile are read with the board, so that its first frame reads no file.
TEST_F(Redraw, ATappedTileReadsNoPicture) {
  const int read = Assets().PicturesRead();
  TapTileAndRun([](int) {});
  ASSERT_EQ(Resolve<Dock>().DockedTiles().size(), 1U);
  EXPECT_EQ(Assets().PicturesRead(), read);
}

// As tiles leave the board, another free tile names the lifted shadow once the one that named it is gone.
TEST_F(Redraw, TheLiftedShadowIsNamedWhileFreeTilesRemain) {
  auto& board = Resolve<Board>();
  const Sprite shadow = Assets().GetSprite("ui/shadow");
  for (int used = 0; used < 4; ++used) {
    const auto list = List();
    EXPECT_TRUE(std::ranges::any_of(list.ahead, [&](const DrawItem& item) {
      const auto* picture = std::get_if<DrawPicture>(&item.shape);
      return picture && picture->sprite == shadow;
    })) << used;
    const CellList free = board.Model().GetNonBlockedCells();
    ASSERT_FALSE(free.empty());
    board.UseCell(free.front());
  }
}

// Drawn as a window draws while things move, the flying tile is stretched from rasters at hand. Once it rests, the
// picture is drawn again, exactly, only where it still shows something stretched: about where the tile landed, not
// along its way. Then it looks as if drawn whole.
TEST_F(Redraw, AQuickFlightIsSharpenedWhereItLandsAndThenLooksAsIfDrawnWhole) {
  bool stretched = false;
  TapTileAndRun([&](int) {
    partly->Draw(List(), Sharpness::Quick, GetEngine().display.lastDamage);
    stretched = stretched || !partly->StretchedAreas().empty();
  });
  ASSERT_TRUE(stretched);
  const auto blurred = partly->BlurredAreas();
  EXPECT_GT(Area(blurred), 0);
  EXPECT_FALSE(partly->IsSettled());
  EXPECT_LT(Area(blurred), 2 * tileRect.width * tileRect.height);

  const auto shown = List();
  EXPECT_TRUE(partly->Draw(shown, Sharpness::Exact, blurred));
  EXPECT_THAT(partly->BlurredAreas(), testing::IsEmpty());
  EXPECT_TRUE(partly->IsSettled());
  wholly->Draw(shown, Sharpness::Exact);
  EXPECT_EQ(FirstDifference(partly->Read(), wholly->Read()), -1);
}

}  // namespace
}  // namespace mornetta
