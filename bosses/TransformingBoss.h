#pragma once
// The transforming bosses: a boss that stands at one of its points and attacks in turns,
// and after `luotban` turns moves on to the next point (BossStops), by vanishing and
// reappearing there or, for KelvoAiCapdingang, by gliding. One cycle, run as a routine
// from the first frame:
//
// 1. First frame: the boss put at `startPos`, "idle" looped on track 0, the next point
//    chosen (`currentPos`, `A` until then).
// 2. Turn start: when the linked boss (a counter manager, by member) has lives below zero
//    the boss is put back at depth 2 and the cycle ends: a dead boss never comes back, so
//    nothing is left to wait for. While `contTime` < `luotban`: the member's pause
//    ("idle" looped on its track, then a wait), then its turn, which counts `contTime` up.
// 3. Then it moves on. Vanishing: "bienmat" on track 1, the display (its health bar)
//    hidden, the next point chosen, a wait away, the boss put at `currentPos`, "hienra"
//    followed by idle, a wait, the display shown, `contTime` = 0. While away, IsAway()
//    says so. Gliding: `contTime` = 0, the boss moved towards `currentPos` by `speed` x
//    frame time every 0.01 s until there, the next point chosen; the display stays.
//
// Members differ by their turns and their waits (Rules), as each header below says.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "bosses/BossManagers.h"
#include "bosses/BossStops.h"
#include "bosses/VolleyShooter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TransformingBoss : public VolleyAttacker, public BossStops, public BossBody {
 public:
  static constexpr int BODY_TRACK = 0;
  static constexpr int NO_TRACK = -1;
  static constexpr float GONE_DEPTH = 2;  // where a boss whose linked boss has died is put
  static constexpr float GLIDE_STEP = 0.01f;

  glm::vec3 startPos{0};
  glm::vec3 currentPos{0};  // the point it goes to next
  engine::Ref<engine::GameObject> display;
  float contTime = 0;   // turns done at the current point
  float luotban = 1;    // turns per point
  float timeBan = 1;    // the pause between turns (`timeban` in level files of the BanGiua members)
  float speed = 1;      // gliding speed, units per second (KelvoAiCapdingang)
  std::string ballBoss;  // the single projectile of the members that fire one

  // Vanished: from "bienmat" until "hienra"; a shot has nothing to aim at.
  bool IsAway() const { return away_; }
  // The cycle has ended because the linked boss died below zero lives.
  bool HasEnded() const { return ended_; }

  void Start() override;

 protected:
  struct Rules {
    int pauseTrack;      // where "idle" loops in the pause; NO_TRACK for none
    float pause;         // seconds of the pause
    bool glides;         // moves on by gliding, not vanishing
    float away;          // seconds between vanishing and reappearing
    float settle;        // seconds between reappearing and the display shown
    bool plainReappear;  // "hienra" at once replaced by "idle" looped
    bool marksLevel;     // the first frame tells HienBoss2Tay a transforming boss is here
  };
  virtual Rules GetRules() const = 0;
  // The member's turn, played by the cycle; it counts `contTime` up.
  virtual std::vector<TimedStep> Turn() = 0;
  // The lives of the boss whose death ends the cycle; none when it is not on the level.
  virtual const BossManagerBase* LinkedBoss() const { return BossManager2::instance.Get(); }

  engine::Routine Cycle() override;
  void ChooseNext() { currentPos = After(BodyAt(), currentPos); }
  void PlayOn(int track, const char* name, bool loop);

  bool shotLeft_ = false;  // the side of the turn's shot, chosen as it aims

 private:
  std::vector<TimedStep> Vanish(const Rules& rules);
  void ShowDisplay(bool shown);

  bool away_ = false;
  bool ended_ = false;
};

// Two volleys of its own spacing, then a laser attack, turn by turn.
class VolleyTransformer : public TransformingBoss {
 protected:
  std::vector<TimedStep> Turn() override;
  virtual Volley VolleyPlan() const = 0;
  virtual Laser LaserPlan() const = 0;
};

// Volleys from up either side (1.2 s apart), the laser after 1 s of warning; vanishes.
class KelvoAiCapBienHinh : public VolleyTransformer {
 protected:
  Rules GetRules() const override { return {BODY_TRACK, timeBan, false, timeBan, 2, false, false}; }
  Volley VolleyPlan() const override { return {{-1.5f, 2, -2}, {1.5f, 2, -5}, 1.2f, 0, 1, 0}; }
  Laser LaserPlan() const override { return {1, false, glm::vec3(0, 1, -2), {0, 1.1f, -2}, 0, true}; }
};

// Volleys from its sides 3 s apart, the laser from its middle after 1.5 s of warning.
class KelvoAiCapBienHinh1 : public VolleyTransformer {
 protected:
  Rules GetRules() const override { return {BODY_TRACK, timeBan, false, timeBan, 2, false, false}; }
  Volley VolleyPlan() const override { return {{-1, 0, -2}, {1, 0, -5}, 3, 0, 1, 0}; }
  Laser LaserPlan() const override { return {1.5f, false, glm::vec3(0, 1, -2), {0, 0, -2}, 0, true}; }
};

// Volleys as KelvoAiCapBienHinh1; its laser has no flash and goes after 3 s; it glides.
class KelvoAiCapdingang : public VolleyTransformer {
 public:
  static constexpr float LASER_LIFE = 3;

 protected:
  Rules GetRules() const override { return {1, timeBan, true, 0, 0, false, false}; }
  Volley VolleyPlan() const override { return {{-1, 0, -2}, {1, 0, -5}, 3, 0, 1, 0}; }
  Laser LaserPlan() const override { return {1, true, std::nullopt, {0, 0, -2}, LASER_LIFE, true}; }
};

// Between A and B only: 4 s of idle, "shoot" on track 0 with Trungcannon, 0.6 s, one shot.
class BossBienHinh : public TransformingBoss {
 protected:
  Rules GetRules() const override { return {BODY_TRACK, 4, false, 2, 2, false, true}; }
  std::vector<TimedStep> Turn() override;
};

// Turns to the cannon's side ("shoott" left of it, else "shootp") and fires 0.5 s later.
class BossBienHinh1 : public TransformingBoss {
 public:
  static constexpr float SHOT_LIFE = 5;

 protected:
  Rules GetRules() const override { return {NO_TRACK, timeBan, false, timeBan, 2, false, true}; }
  std::vector<TimedStep> Turn() override;
};

// Fires from its middle: "shoot" on track 1 with Trungcannon, 0.4 s, one shot. Its waits
// are all `timeban`. The three members differ only in the boss whose death ends them.
class MiddleTransformer : public TransformingBoss {
 protected:
  Rules GetRules() const override { return {1, timeBan, false, timeBan, timeBan, false, true}; }
  std::vector<TimedStep> Turn() override;
};

class BossBienHinhBanGiua : public MiddleTransformer {};

class BossBienHinhBanGiuaBossBang : public MiddleTransformer {
 protected:
  const BossManagerBase* LinkedBoss() const override { return BossManager3::instance.Get(); }
};

class BossBienHinhBanGiuaBossBanhNo : public MiddleTransformer {
 protected:
  const BossManagerBase* LinkedBoss() const override { return BossManager4::instance.Get(); }
};

// Fires its left or right projectile by the cannon's side; reappears without "hienra".
class BossBienHinhSkull : public TransformingBoss {
 public:
  static constexpr float SHOT_LIFE = 5;

 protected:
  Rules GetRules() const override { return {1, timeBan, false, timeBan, 1, true, false}; }
  std::vector<TimedStep> Turn() override;
};
