#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace mornetta {
namespace {

float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Back(float t) {
  constexpr float kOvershoot = 1.7F;  // a tenth of the way
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

// After `Linear` the eases come in threes: a curve, its mirror image, and half of each.
float Evaluate(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return t;
  const int index = static_cast<int>(ease) - 1;
  const auto curve = std::array{Sine, Quad, Cubic, Back}.at(index / 3);
  switch (index % 3) {
    case 0:
      return curve(t);
    case 1:
      return 1 - curve(1 - t);
    default:
      return t < 0.5F ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
  }
}

}  // namespace mornetta
