#pragma once
// How the path movers travel: their speed in world units per second, how they carry on at
// the end of their points, and the ease of each leg.
#include "engine/core/Ease.h"
#include "engine/core/Tween.h"

namespace engine {

struct TweenArgs {
  float speed = 0.7f;
  LoopType loopType = LoopType::None;
  Ease easeType = Ease::Linear;
};

}  // namespace engine
