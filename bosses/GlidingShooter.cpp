/*
 * Runs a glide, shoot and rest loop over a list of stops. Start places the body and finds the
 * skeleton before BossShooter::Start launches Cycle, which relies on both.
 */
#include "bosses/GlidingShooter.h"

#include "bosses/BossAppearance.h"
#include "engine/core/Time.h"

void GlidingShooter::Start() {
  if (!body) body = &Object();
  PutBody({currentPos.x, currentPos.y, 0});
  saved_ = speed;
  if (!boss) boss = Object().GetComponentInChildren<engine::Skeleton>();
  PlayOn(GetRules().track, "idle", true);
  BossShooter::Start();
}

void GlidingShooter::PlayOn(int track, const char* name, bool loop) {
  if (engine::Skeleton* skeleton = boss.Get()) skeleton->SetAnimation(track, name, loop);
}

engine::Routine GlidingShooter::Cycle() {
  const Rules rules = GetRules();
  for (;;) {
    while (!StepBody(currentPos, speed * engine::Time::deltaTime)) co_await engine::Wait(GLIDE_STEP);
    // Saved at each stop, so a speed changed during a glide is kept for the next one, while a
    // value set during the stop is overwritten.
    saved_ = speed;
    speed = 0;
    PlayOn(rules.track, "shoot", false);
    PlaySound(rules.sound);
    co_await engine::Wait(rules.aim);
    Create(ballBoss, rules.offset);
    if (rules.idleAfterShot) PlayOn(rules.track, "idle", true);
    co_await engine::Wait(Rest());
    PlayOn(rules.track, "idle", true);
    speed = saved_;
    // If the body was moved off its stops during the rest, `currentPos` is kept and the boss
    // glides back to it.
    currentPos = After(BodyAt(), currentPos);
  }
}

void Move::Start() {
  if (HienBoss2Tay* appearance = HienBoss2Tay::instance.Get()) appearance->isBossBienHinh = false;
  GlidingShooter::Start();
}
