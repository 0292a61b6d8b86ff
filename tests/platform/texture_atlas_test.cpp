/*
 * Fills small pages with ShelfPacker and checks where rectangles land, when a freed row can be
 * used again and what is refused. Place gives a position or nothing, and Free takes back a
 * position that Place gave. Each test keeps one packer throughout, so the expected positions
 * depend on the order of the calls.
 */
#include "platform/sdl/texture_atlas.hpp"

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

namespace mornetta {
namespace {

struct Placed {
  Vec2Int at;
  Vec2Int size;

  bool Overlaps(const Placed& other) const {
    // Strict comparisons let neighbours touch: spans 0 to 10 and 10 to 20 do not overlap.
    return at.x < other.at.x + other.size.x && other.at.x < at.x + size.x && at.y < other.at.y + other.size.y &&
           other.at.y < at.y + size.y;
  }
};

TEST(ShelfPacker, FillsAPageWithoutOverlapsAndTakesARowBackOnceItIsFree) {
  ShelfPacker packer({64, 64});
  std::vector<Placed> placed;
  while (const auto at = packer.Place({10, 14})) placed.push_back({*at, {10, 14}});
  // Rows of 16, six to a row.
  ASSERT_EQ(placed.size(), 24U);
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_GE(std::min(placed[i].at.x, placed[i].at.y), 0);
    EXPECT_LE(placed[i].at.x + 10, 64);
    EXPECT_LE(placed[i].at.y + 14, 64);
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(placed[i].Overlaps(placed[j])) << i << " " << j;
  }

  // A hole in a row is not filled until all of the row is free.
  packer.Free(placed[7].at);
  EXPECT_FALSE(packer.Place({10, 14}));
  for (int i = 6; i < 12; ++i) {
    if (i != 7) packer.Free(placed[i].at);
  }
  // Once wholly free, the row at y 16 takes a rectangle of another size.
  EXPECT_EQ(packer.Place({30, 9}), Vec2Int(0, 16));

  for (const auto& [at, size] : placed) {
    if (at.y != 16) packer.Free(at);
  }
  EXPECT_FALSE(packer.IsEmpty());
  packer.Free({0, 16});
  EXPECT_TRUE(packer.IsEmpty());
  EXPECT_EQ(packer.Place({64, 64}), Vec2Int(0, 0));
}

TEST(ShelfPacker, KeepsShortRowsForShortRectanglesAndRefusesWhatCannotFit) {
  ShelfPacker packer({100, 100});
  EXPECT_EQ(packer.Place({20, 8}), Vec2Int(0, 0));
  EXPECT_EQ(packer.Place({20, 40}), Vec2Int(0, 8));
  EXPECT_EQ(packer.Place({20, 7}), Vec2Int(20, 0));
  EXPECT_EQ(packer.Place({20, 30}), Vec2Int(20, 8));
  EXPECT_EQ(packer.Place({20, 45}), Vec2Int(0, 48));
  EXPECT_EQ(packer.Place({20, 7}), Vec2Int(40, 0));
  // With no room left for a new row, a short rectangle goes where it fits.
  EXPECT_EQ(packer.Place({70, 7}), Vec2Int(20, 48));

  // Too wide, too tall, without width, and one that would fit an empty page but not this one.
  for (const Vec2Int size : {Vec2Int(101, 5), Vec2Int(5, 101), Vec2Int(0, 5), Vec2Int(90, 90)}) {
    EXPECT_FALSE(packer.Place(size)) << size.x << "x" << size.y;
  }
}

}  // namespace
}  // namespace mornetta
