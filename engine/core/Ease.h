#pragma once
// Easing curves: f(0) = 0 and f(1) = 1, with the shape of the usual family.

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float ApplyEase(Ease ease, float t);

}  // namespace engine
