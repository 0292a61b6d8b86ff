/*
 * Turns tile coordinates into text and back, tests them against bounds, and lists neighbours and
 * rectangles of tiles. Neighbours are built by adding the direction constants and are not checked
 * against any board, so callers have to filter them, for example with IsInRange.
 */
#include "foundation/util/coords.hpp"

#include <optional>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {
namespace {

std::optional<int> ParseComponent(std::string_view text) {
  std::string number = Trim(text);
  // "+3" is read as "3", but "+-3" keeps its plus, as it would otherwise pass for -3.
  if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);
  return ParseNumber<int>(number);
}

}  // namespace

std::string Coords::ToString() const { return fmt::format("{} {}", x, y); }

Coords Coords::Parse(std::string_view input) {
  // Splits at the first blank. Each part is trimmed, so further blanks before the second number do
  // no harm.
  if (const auto blank = input.find(' '); blank != std::string_view::npos) {
    const auto column = ParseComponent(input.substr(0, blank));
    const auto row = ParseComponent(input.substr(blank + 1));
    if (column && row) return {*column, *row};
  }
  throw FormatException("Input string was not in the correct format.");
}

bool Coords::IsInRange(int xMin, int yMin, int xMax, int yMax, bool includeMax) const {
  // The lower bounds always belong to the range; the flag decides about the upper ones. With a
  // maximum of 8, an x of 8 passes only if it is set.
  return x >= xMin && y >= yMin && (includeMax ? x <= xMax && y <= yMax : x < xMax && y < yMax);
}

std::vector<Coords> Coords::GetNeighbors(bool includeOrthogonal) const {
  const Coords at = *this;
  std::vector neighbors{at + Left, at + Right, at + Down, at + Up};
  if (includeOrthogonal) {
    neighbors.insert(neighbors.end(), {at + Left + Down, at + Right + Down, at + Left + Up, at + Right + Up});
  }
  return neighbors;
}

std::array<Coords, 3> Coords::GetLeftUpCornerNeighbors() const {
  return {*this + Left, *this + Left + Down, *this + Down};
}

std::array<Coords, 3> Coords::GetRightDownCornerNeighbors() const {
  return {*this + Right, *this + Right + Up, *this + Up};
}

std::vector<Coords> Coords::GetAllPositionsWithin(Vec2Int from, Vec2Int to) {
  std::vector<Coords> positions;
  for (int outer = from.y; outer < to.y; ++outer) {
    // From (0, 0) to (3, 2) this yields (0, 0), (0, 1), (0, 2), (1, 0), (1, 1), (1, 2). An empty
    // or reversed range yields nothing.
    for (int inner = from.x; inner < to.x; ++inner) positions.emplace_back(outer, inner);
  }
  return positions;
}

void Coords::Describe(Fields& fields) {
  fields("x", x);
  fields("y", y);
}

}  // namespace mornetta
