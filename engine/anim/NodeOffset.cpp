/*
 * Fills the gaps of a clip sample to get a complete offset, and mixes two such offsets linearly.
 */
#include "engine/anim/NodeOffset.h"

namespace engine {

NodeOffset NodeOffset::FromSample(const ClipSample& sample) {
  NodeOffset o;
  o.scale = {sample.scaleX.value_or(1.0f), sample.scaleY.value_or(1.0f)};
  o.position = {sample.offsetX.value_or(0.0f), sample.offsetY.value_or(0.0f)};
  o.rotationZ = sample.rotationZ.value_or(0.0f);
  o.tint = sample.color.value_or(Color::White());
  // The two alphas multiply: a colour alpha of 0.5 with a curve value of 0.5 gives 0.25.
  o.tint.a *= sample.alpha.value_or(1.0f);
  return o;
}

NodeOffset NodeOffset::Blend(const NodeOffset& from, const NodeOffset& to, float weight) {
  NodeOffset o;
  o.scale = from.scale + (to.scale - from.scale) * weight;
  o.position = from.position + (to.position - from.position) * weight;
  // Degrees are mixed as plain numbers: 350 to 10 at weight 0.5 gives 180, not 0.
  o.rotationZ = from.rotationZ + (to.rotationZ - from.rotationZ) * weight;
  o.tint = Color::Lerp(from.tint, to.tint, weight);
  return o;
}

}  // namespace engine
