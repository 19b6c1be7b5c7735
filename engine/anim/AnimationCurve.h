#pragma once
// Keyframed curves for animation clips: a value (or a colour) at a set of times, held
// before the first key and after the last, and interpolated in between. Each key's ease
// shapes the approach to it from the key before, so {0.2f, 1.08f, Ease::OutBack} reads
// "reach 1.08 at 0.2 s, overshooting on the way".
#include <vector>

#include "engine/core/Ease.h"
#include "engine/render/Color.h"

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::Linear;
};

struct ColorKeyframe {
  float time = 0;
  Color value = Color::White();
  Ease ease = Ease::Linear;
};

// Both expect keys sorted by time (AnimationClip sorts them) and at least one key.
float SampleCurve(const std::vector<Keyframe>& keys, float time);
Color SampleCurve(const std::vector<ColorKeyframe>& keys, float time);

}  // namespace engine
