#include "engine/core/random.hpp"

#include "engine/core/ambient.hpp"

namespace mornetta {

// The standard distributions differ between libraries, and levels must rebuild byte for byte. Against 64 bits the
// bias of the remainder is nothing.
int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(_engine() % span));
}

float Random::Range(float min, float max) {
  constexpr int kSteps = 1 << 24;
  return min + (max - min) * static_cast<float>(Range(0, kSteps + 1)) / kSteps;
}

Random& SharedRandom() { return Ambient<Random>::Get(); }

}  // namespace mornetta
