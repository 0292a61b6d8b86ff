#pragma once

namespace mornetta {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
};

// From 0 to 1 as t goes from 0 to 1; the back eases overshoot.
float Evaluate(Ease ease, float t);

}  // namespace mornetta
