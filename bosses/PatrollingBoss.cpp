/*
 * Puts a boss on its start point and then walks it from point to point, one step per frame,
 * choosing a new target whenever it stands on one.
 */
#include "bosses/PatrollingBoss.h"

#include "bosses/BossAppearance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "kit/sound/Sound.h"

void PatrollingBoss::Start() {
  if (!body) body = &Object();
  if (!skeletonAnimation) skeletonAnimation = Object().GetComponentInChildren<engine::Skeleton>();
  if (engine::Skeleton* skeleton = skeletonAnimation.Get()) skeleton->SetAnimation(IdleTrack(), "idle", true);
  Sound::Play(Sound::Others::boss2xuathien, 0.5f);
  PutBody(startPoint);
  // Target and start are equal at first, so nothing moves until Update finds the boss on A, B or
  // C.
  curPos = nexPos = startPoint;
}

void PatrollingBoss::Update() {
  const glm::vec3 at = BodyAt();
  // The comparison is exact, so a near miss does not count as an arrival.
  if (at == A || at == B || (C && at == *C)) {
    curPos = at;
    nexPos = After(at, nexPos);
  }
  if (at != nexPos) StepBody(nexPos, speed * engine::Time::deltaTime);
}

void MoveLaser::Start() {
  if (HienBoss2Tay* appearance = HienBoss2Tay::instance.Get()) appearance->isBossBienHinh = false;
  PatrollingBoss::Start();
}
