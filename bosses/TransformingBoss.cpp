/*
 * Runs a boss that alternates between firing turns and changing place. Start puts the body at
 * startPos, and Cycle then plays the timed steps of the subclass's Turn until contTime reaches
 * luotban. After that it either glides to currentPos or vanishes and reappears there, with
 * contTime back at 0. GetRules selects the way of moving and the pauses, and each Turn must raise
 * contTime, or the boss would never move on.
 */
#include "bosses/TransformingBoss.h"

#include "bosses/BossAppearance.h"
#include "engine/core/Time.h"

namespace {
constexpr float LASER_SETTLE = 0.5f;
constexpr float BIENHINH_AIM = 0.6f, BIENHINH1_AIM = 0.5f, MIDDLE_AIM = 0.4f, SKULL_AIM = 0.3f;
}  // namespace

void TransformingBoss::Start() {
  // A body set beforehand, such as the boss this component rides on, is kept; otherwise it moves
  // its own object.
  if (!body) body = &Object();
  if (GetRules().marksLevel)
    if (HienBoss2Tay* appearance = HienBoss2Tay::instance.Get()) appearance->isBossBienHinh = true;
  PutBody(startPos);
  currentPos = A;
  VolleyAttacker::Start();
}

void TransformingBoss::PlayOn(int track, const char* name, bool loop) {
  if (engine::Skeleton* skeleton = boss.Get()) skeleton->SetAnimation(track, name, loop);
}

void TransformingBoss::ShowDisplay(bool shown) {
  if (engine::GameObject* bar = display.Get()) bar->SetActive(shown);
}

engine::Routine TransformingBoss::Cycle() {
  PlayOn(BODY_TRACK, "idle", true);
  ChooseNext();
  for (;;) {
    // Tested only between turns and moves, so steps already under way are played to their end.
    if (const BossManagerBase* linked = LinkedBoss(); linked && linked->lives < 0) {
      glm::vec3 at = BodyAt();
      at.z = GONE_DEPTH;
      PutBody(at);
      ended_ = true;
      co_return;
    }
    const Rules rules = GetRules();
    // With a luotban of 3, turns run at contTime 0, 1 and 2, and at 3 the boss moves.
    if (contTime < luotban) {
      if (rules.pauseTrack != NO_TRACK) PlayOn(rules.pauseTrack, "idle", true);
      co_await engine::Wait(rules.pause);
      for (const TimedStep& step : Turn()) {
        if (step.after > 0) co_await engine::Wait(step.after);
        step.act();
      }
    } else if (rules.glides) {
      contTime = 0;
      while (!StepBody(currentPos, speed * engine::Time::deltaTime)) co_await engine::Wait(GLIDE_STEP);
      // The next stop is chosen only after arrival, as the glide reads currentPos at each step.
      ChooseNext();
    } else {
      for (const TimedStep& step : Vanish(rules)) {
        if (step.after > 0) co_await engine::Wait(step.after);
        step.act();
      }
    }
  }
}

std::vector<VolleyAttacker::TimedStep> TransformingBoss::Vanish(const Rules& rules) {
  return {{0,
           [this] {
             away_ = true;
             PlayOn(TRACK, "bienmat", false);
             ShowDisplay(false);
             // Changes currentPos while the boss is away; the body is put there in the next step.
             ChooseNext();
           }},
          {rules.away,
           [this, rules] {
             PutBody(currentPos);
             if (rules.plainReappear) {
               PlayOn(TRACK, "idle", true);
             } else {
               PlayOnce("hienra");
             }
             away_ = false;
           }},
          {rules.settle, [this] {
             ShowDisplay(true);
             contTime = 0;
           }}};
}

std::vector<VolleyAttacker::TimedStep> VolleyTransformer::Turn() {
  const bool volley = count < maxcount;
  std::vector<TimedStep> steps{{0, [this] { contTime += 1; }}};
  for (TimedStep& step : volley ? VolleySteps(VolleyPlan()) : LaserSteps(LaserPlan())) steps.push_back(std::move(step));
  // After a laser the pose is held for another 0.5 s, while a volley returns to idle at once.
  steps.push_back({volley ? 0 : LASER_SETTLE, [this] { PlayOn(BODY_TRACK, "idle", true); }});
  return steps;
}

std::vector<VolleyAttacker::TimedStep> BossBienHinh::Turn() {
  return {{0,
           [this] {
             PlayOn(BODY_TRACK, "shoot", false);
             PlaySound(Sound::Others::Trungcannon);
           }},
          {BIENHINH_AIM, [this] {
             contTime += 1;
             Create(ballBoss, {-0.5f, 0.5f, -5});
             PlayOn(BODY_TRACK, "idle", true);
           }}};
}

std::vector<VolleyAttacker::TimedStep> BossBienHinh1::Turn() {
  return {{0,
           [this] {
             contTime += 1;
             PlaySound(Sound::Others::bossbienhinhban);
             // The side is remembered for the later step, so the projectile matches the clip even
             // if the cannon crosses over during the aim.
             shotLeft_ = LeftOfCannon();
             PlayOnce(shotLeft_ ? "shoott" : "shootp");
           }},
          {BIENHINH1_AIM, [this] {
             Create(ballBoss, shotLeft_ ? glm::vec3(-0.6f, -0.3f, -5) : glm::vec3(0.5f, -0.3f, -3), SHOT_LIFE);
             PlayOn(BODY_TRACK, "idle", true);
           }}};
}

std::vector<VolleyAttacker::TimedStep> MiddleTransformer::Turn() {
  return {{0,
           [this] {
             PlayOn(TRACK, "shoot", false);
             PlaySound(Sound::Others::Trungcannon);
           }},
          {MIDDLE_AIM, [this] {
             contTime += 1;
             Create(ballBoss, {0, 0.5f, 0});
             PlayOn(TRACK, "idle", true);
           }}};
}

std::vector<VolleyAttacker::TimedStep> BossBienHinhSkull::Turn() {
  return {{0,
           [this] {
             contTime += 1;
             PlaySound(Sound::Others::bosstrum);
             shotLeft_ = LeftOfCannon();
             PlayOnce(shotLeft_ ? "shoott" : "shootp");
           }},
          {SKULL_AIM, [this] {
             if (shotLeft_) {
               Create(ballBossTrai, {-1, 1.1f, -2}, SHOT_LIFE);
             } else {
               Create(ballBossPhai, {1, 1.1f, -2}, SHOT_LIFE);
             }
           }}};
}
