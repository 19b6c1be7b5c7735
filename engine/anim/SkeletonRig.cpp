/*
 * Finds a length by scanning the rig's list; with duplicate names the first one counts.
 */
#include "engine/anim/SkeletonRig.h"

namespace engine {

std::optional<float> SkeletonRig::LengthOf(std::string_view name) const {
  for (const RigAnimation& a : Animations())
    if (a.name == name) return a.length;
  return std::nullopt;
}

}  // namespace engine
