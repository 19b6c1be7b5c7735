#pragma once
// The pusher: the little tracked buggy that closes the tail of each wave and shoves the
// chain along. Seen from above, bumper forward (+y); turn the object to face along the
// path. Animations: "push" (looped: the tracks run, the body rocks, puffs of exhaust
// behind) and "idle" (looped: at rest, breathing and blinking). Local units are world
// units; the buggy is about a ball wide.
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonRig.h"
#include "engine/raster/Raster.h"
#include "engine/render/Sprite.h"

namespace engine {

class PusherRig : public SkeletonRig {
 public:
  static constexpr float PUSH_LENGTH = 0.6f;
  static constexpr float IDLE_LENGTH = 1.6f;
  static constexpr int TREAD_FRAMES = 4;
  static constexpr float WORLD_SIZE = 0.7f;

  struct Pose {
    int treadFrame = 0;
    float bob = 0;       // forward and back rocking, world units
    float squash = 1;    // body width scale
    bool eyesClosed = false;
    float exhaust = 0;   // 0 to 1 through one puff's life; negative for no puff
  };

  PusherRig();
  const std::vector<RigAnimation>& Animations() const override;
  void Draw(Painter& painter, const Skeleton& skeleton) override;

  Pose PoseOf(std::string_view name, float time) const;
  Pose PoseFor(const Skeleton& skeleton) const;

  // Parts, painted on one canvas of WORLD_SIZE so they line up.
  static Raster Body();
  static Raster Treads(int frame);
  static Raster Eyes(bool closed);

 private:
  void Paint();

  std::vector<RigAnimation> animations_;
  bool painted_ = false;
  Sprite body_, eyesOpen_, eyesClosed_;
  std::vector<Sprite> treads_;
};

}  // namespace engine
