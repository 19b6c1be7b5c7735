#pragma once
// How far an animator moves one node from its rest pose, with every property filled in:
// what a clip sample leaves unset stays at rest (scale 1, no offset, no turn, white).
#include <glm/vec2.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/render/Color.h"

namespace engine {

struct NodeOffset {
  glm::vec2 scale{1.0f, 1.0f};     // multiplies the rest scale
  glm::vec2 position{0.0f, 0.0f};  // added to the rest local position
  float rotationZ = 0;             // degrees added to the rest rotation
  Color tint = Color::White();     // the node's animated colour, alpha included

  // The clip's colour with its alpha curve multiplied in.
  static NodeOffset FromSample(const ClipSample& sample);
  // `weight` 0 gives `from`, 1 gives `to`.
  static NodeOffset Blend(const NodeOffset& from, const NodeOffset& to, float weight);
};

}  // namespace engine
