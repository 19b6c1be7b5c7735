#pragma once
// Volleys and laser attacks, as the bosses that fire them share them.
//
// VolleyAttacker holds the pieces: a volley is "shoott", 0.3 s, the left projectile, a
// wait, "shootp", the right one, `count` + 1; a laser attack is "caution" looped for a
// while (the warning a player reads), "shoot", 0.3 s, the flash and the laser, `count` = 0.
// Each boss says where its projectiles start and how long they live (Volley, Laser). The
// pieces are steps its own cycle plays in turn (not routines of their own), so they keep its rhythm to the frame.
//
// VolleyShooter (BanOTren2, BanOTren3) is the shooter that only does that: while `count`
// is below `maxcount` a volley (bosstrum twice after it, both shots removed 5 s later),
// then 2 x `distance`; then the laser attack with the patrol (MoveLaser) saved in `temp`
// and set to the layout's speed from the caution on; 0.5 s after the laser the patrol's
// speed back and "idle" queued; then 6 s + `distance`.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "bosses/BossShooter.h"

class VolleyAttacker : public BossShooter {
 public:
  static constexpr float FLASH_LIFE = 3;

  std::string ballBossTrai, ballBossPhai, ballLaser, BanBallLaser;
  int count = 0;     // volleys since the last laser attack
  int maxcount = 1;  // volleys per laser attack

 protected:
  struct Volley {
    glm::vec3 left, right;    // offsets from the boss
    float rightWait;          // from the left shot to "shootp" and the right one
    float life;               // seconds both shots live; 0 until they arrive
    int soundsBefore, soundsAfter;  // bosstrum before "shoott" and after the right shot
  };
  struct Laser {
    float caution;                  // seconds of warning
    bool idleAfterShoot;            // "shoot" followed by idle, or held
    std::optional<glm::vec3> flash; // the flash's offset (it lives FLASH_LIFE); none: no flash
    glm::vec3 laser;
    float laserLife;                // 0: until it arrives
    bool sound;                     // bosstrum as it fires
  };
  // Each waits `after` seconds (not at all when 0), then acts.
  struct TimedStep {
    float after;
    std::function<void()> act;
  };
  std::vector<TimedStep> VolleySteps(const Volley& volley);
  std::vector<TimedStep> LaserSteps(const Laser& laser);
};

class VolleyShooter : public VolleyAttacker {
 public:
  static constexpr float SHOT_LIFE = 5;

  float distance = 1;
  float temp = 0;  // the patrol's speed while a laser attack holds it

 protected:
  struct Layout {
    glm::vec3 left, right, flash, laser;
    float laserPatrolSpeed;
    bool laserSound;
  };
  virtual Layout GetLayout() const = 0;
  engine::Routine Cycle() override;
};
