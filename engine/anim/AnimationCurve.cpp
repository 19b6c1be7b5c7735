#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {
namespace {

// Index of the first key later than `time`, and the eased weight of `time` between the
// key before it and that key. Returns false when `time` lies outside the keys.
template <class Key>
bool Segment(const std::vector<Key>& keys, float time, std::size_t& next, float& weight) {
  if (time <= keys.front().time || keys.size() == 1) {
    next = 0;
    return false;
  }
  if (time >= keys.back().time) {
    next = keys.size() - 1;
    return false;
  }
  const auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  next = static_cast<std::size_t>(it - keys.begin());
  const Key& a = keys[next - 1];
  const Key& b = keys[next];
  const float span = b.time - a.time;
  weight = ApplyEase(b.ease, span > 0 ? (time - a.time) / span : 1.0f);
  return true;
}

}  // namespace

float SampleCurve(const std::vector<Keyframe>& keys, float time) {
  std::size_t next = 0;
  float weight = 0;
  if (!Segment(keys, time, next, weight)) return keys[next].value;
  const float a = keys[next - 1].value;
  return a + (keys[next].value - a) * weight;
}

Color SampleCurve(const std::vector<ColorKeyframe>& keys, float time) {
  std::size_t next = 0;
  float weight = 0;
  if (!Segment(keys, time, next, weight)) return keys[next].value;
  return Color::Lerp(keys[next - 1].value, keys[next].value, weight);
}

}  // namespace engine
