/*
 * Checks parsing, neighbour order, ranges and arithmetic of whole-number grid positions. Sequences
 * are compared as joined text, so their order counts as much as their content.
 */
#include "foundation/util/coords.hpp"

#include <climits>

#include <gtest/gtest.h>

#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {
namespace {

TEST(CoordsTest, ParsesTwoWholeNumbersAroundTheFirstBlank) {
  EXPECT_EQ(Coords::Parse(Coords(0, -1).ToString()), Coords::Down);
  EXPECT_EQ(Coords::Parse("+3  4 "), Coords(3, 4));
  // A leading blank leaves the first number empty, and 2147483648 is one more than an int holds. A
  // single plus sign and trailing blanks pass, as shown above.
  for (const char* text : {"34", "3,4", "a 4", "3 ", " 3 4", "3 4 5", "+-3 4", "2147483648 0"}) {
    EXPECT_THROW(Coords::Parse(text), FormatException) << text;
  }
}

TEST(CoordsTest, SequencesComeInTheOrderThatShadowsAndTheGeneratorRelyOn) {
  EXPECT_EQ(Join(Coords::Zero.GetNeighbors(), ","), "-1 0,1 0,0 -1,0 1");
  EXPECT_EQ(Join(Coords::One.GetNeighbors(true), ","), "0 1,2 1,1 0,1 2,0 0,2 0,0 2,2 2");
  EXPECT_EQ(Join(Coords::One.GetLeftUpCornerNeighbors(), ","), "0 1,0 0,1 0");
  EXPECT_EQ(Join(Coords::One.GetRightDownCornerNeighbors(), ","), "2 1,2 2,1 2");
  // Here {2, 3} gives three values of x and two of y, with y running fastest.
  EXPECT_EQ(Join(Coords::GetAllPositionsWithin({0, 0}, {2, 3}), ","), "0 0,0 1,1 0,1 1,2 0,2 1");
}

TEST(CoordsTest, RangesAndArithmeticHoldAtTheEdges) {
  EXPECT_TRUE(Coords(4, 0).IsInRange(0, 0, 4, 4));
  // The upper bounds belong to the range unless false is passed, which puts y = 4 outside.
  EXPECT_FALSE(Coords(3, 4).IsInRange(0, 0, 4, 4, false));
  EXPECT_FALSE(Coords::Left.IsInRange(0, 0, 4, 4));
  // Addition wraps around: INT_MAX + 1 becomes INT_MIN.
  EXPECT_EQ(Coords(INT_MAX, 0) + Coords::One, Coords(INT_MIN, 1));
  EXPECT_EQ(Coords::One.GetHashCode(), 396);
}

}  // namespace
}  // namespace mornetta
