#pragma once
// Bosses that patrol their points without stopping (BossMoi, MoveLaser). Every frame: at
// `A` it heads for `B`, at `B` for `C` (or `A`), at `C` for `A`; away from `nexPos` it
// moves towards it by `speed` x frame time. First frame: "idle" looped, boss2xuathien, the
// boss put at `startPoint`. A `startPoint` off the points leaves it standing there.
// `speed` 0 holds the patrol where it is; restored, it goes on. MoveLaser's `speed` is what
// a laser attack stops and restarts (VolleyShooter), and its first frame says that no
// transforming boss is on the level.
#include "bosses/BossStops.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PatrollingBoss : public engine::Component, public BossStops, public BossBody {
 public:
  engine::Ref<engine::Skeleton> skeletonAnimation;
  float speed = 1;  // units per second
  glm::vec3 startPoint{0};
  glm::vec3 curPos{0}, nexPos{0};

  void Start() override;
  void Update() override;

 protected:
  virtual int IdleTrack() const = 0;
};

class BossMoi : public PatrollingBoss {
 protected:
  int IdleTrack() const override { return 1; }
};

class MoveLaser : public PatrollingBoss {
 public:
  static inline engine::Ref<MoveLaser> instance;
  void Awake() override { instance = this; }
  void Start() override;

 protected:
  int IdleTrack() const override { return 0; }
};
