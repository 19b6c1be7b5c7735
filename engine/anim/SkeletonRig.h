#pragma once
// The look of a skeleton: the animations a figure knows, with their lengths, and a
// procedural drawing of the figure for whatever its tracks are playing. A rig is shared
// by every skeleton that shows the same figure.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

class Skeleton;

struct RigAnimation {
  std::string name;
  float length = 0;  // seconds
};

class SkeletonRig {
 public:
  virtual ~SkeletonRig() = default;

  virtual const std::vector<RigAnimation>& Animations() const = 0;
  // Draws the figure in the skeleton's local units, unflipped and untinted: the skeleton
  // has already pushed its transform (mirrored when flipX) and its tint on `painter`.
  // Read skeleton.Current(track) for what each track plays and how far it is.
  virtual void Draw(Painter& painter, const Skeleton& skeleton) = 0;

  // The length of the named animation; empty when the rig does not know it.
  std::optional<float> LengthOf(std::string_view name) const;
};

}  // namespace engine
