#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <glm/vec3.hpp>

#include "engine/core/math.hpp"

namespace mornetta {

class Fields;

// The column and row of a tile on one layer of the board.
struct Coords {
  int x = 0;
  int y = 0;

  static const Coords Zero, One, Up, Down, Left, Right;

  constexpr Coords() = default;
  constexpr Coords(int column, int row) : x(column), y(row) {}
  explicit Coords(Vec2Int vector) : Coords(vector.x, vector.y) {}
  explicit Coords(glm::ivec3 vector) : Coords(vector.x, vector.y) {}

  Vec2Int ToVector2Int() const { return {x, y}; }
  glm::ivec3 ToVector3Int() const { return {x, y, 0}; }

  // "3 -1".
  std::string ToString() const;
  // The reverse; any other text is a `FormatException`.
  static Coords Parse(std::string_view input);
  int GetHashCode() const { return static_cast<int>(static_cast<unsigned>(x) * 397U) ^ y; }

  bool IsInRange(int xMin, int yMin, int xMax, int yMax, bool includeMax = true) const;
  // Left, right, down and up; the flag adds the four corners.
  std::vector<Coords> GetNeighbors(bool includeOrthogonal = false) const;
  // The tile shadows depend on the order of these two.
  std::array<Coords, 3> GetLeftUpCornerNeighbors() const;
  std::array<Coords, 3> GetRightDownCornerNeighbors() const;
  // Half-open, and transposed: x runs over the vertical range, slowest, and y over the horizontal one.
  static std::vector<Coords> GetAllPositionsWithin(Vec2Int from, Vec2Int to);

  void Describe(Fields& fields);

  // Wraps around instead of overflowing.
  friend constexpr Coords operator+(Coords a, Coords b) {
    const auto sum = [](int p, int q) { return static_cast<int>(static_cast<unsigned>(p) + static_cast<unsigned>(q)); };
    return {sum(a.x, b.x), sum(a.y, b.y)};
  }
  auto operator<=>(const Coords&) const = default;
};

inline constexpr Coords Coords::Zero{0, 0};
inline constexpr Coords Coords::One{1, 1};
inline constexpr Coords Coords::Up{0, 1};
inline constexpr Coords Coords::Down{0, -1};
inline constexpr Coords Coords::Left{-1, 0};
inline constexpr Coords Coords::Right{1, 0};

}  // namespace mornetta

template <>
struct std::hash<mornetta::Coords> {
  std::size_t operator()(mornetta::Coords coords) const { return static_cast<std::size_t>(coords.GetHashCode()); }
};

template <>
struct fmt::formatter<mornetta::Coords> : fmt::formatter<std::string_view> {
  auto format(mornetta::Coords coords, auto& context) const {
    return fmt::formatter<std::string_view>::format(coords.ToString(), context);
  }
};
