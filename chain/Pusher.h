#pragma once
// The figure at the tail of every wave. It follows the wave's last ball like any chain
// ball, but never rolls: it turns to face the waypoint ahead, and its two animations play
// at the run's speed relative to the default speed (still while the run pauses).
#include "chain/Sphere.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Ref.h"

class Pusher : public Sphere {
 public:
  engine::Ref<engine::Skeleton> anim1;
  engine::Ref<engine::Skeleton> anim2;

  void Update() override;
  void UpdateRotation(float speed) override;
  // The animations' playback speed this frame.
  float AnimationSpeed() const;
};
