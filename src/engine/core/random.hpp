#pragma once

#include <cstdint>
#include <random>

namespace mornetta {

// A pseudo-random generator whose draws depend on its seed alone.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _engine(seed) {}

  // Uniform in [min, max); min when the range is empty.
  int Range(int min, int max);
  // Uniform in [min, max], both ends included.
  float Range(float min, float max);
  // A new generator, seeded from this one.
  Random Fork() { return Random(_engine()); }

 private:
  std::mt19937_64 _engine;
};

// The source of all randomness in a run.
Random& SharedRandom();

}  // namespace mornetta
