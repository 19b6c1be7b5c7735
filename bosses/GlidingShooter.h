#pragma once
// Bosses that glide from point to point and fire once at each stop (Move, Move3). First
// frame: the boss put at `currentPos` (depth 0), "idle" looped on the member's track, the
// cycle started. The cycle: glide towards `currentPos` by `speed` x frame time, one step
// every 0.01 s; there, `speed` saved and set to 0, "shoot" once with the member's sound, a
// wait, the projectile made, a wait; then "idle" looped, `speed` back, the next point
// chosen (BossStops) and glide again.
// - Move: "shoot" on track 1 with Trungcannon, 0.6 s, `ballBoss` from below its left, 1 s;
//   its first frame says that no transforming boss is on the level.
// - Move3: between A and B only; "shoot" on track 0 with trungboss2, 0.3 s, `ballBoss`
//   (its ice projectile) at the boss itself, "idle", then `contTime` seconds.
#include <string>

#include <glm/vec3.hpp>

#include "bosses/BossShooter.h"
#include "bosses/BossStops.h"

class GlidingShooter : public BossShooter, public BossStops, public BossBody {
 public:
  static constexpr float GLIDE_STEP = 0.01f;

  glm::vec3 currentPos{0};
  float speed = 1;  // units per second
  std::string ballBoss;

  void Start() override;

 protected:
  struct Rules {
    int track;           // where "shoot" and "idle" play
    Sound::Others sound; // as it shoots
    float aim;           // from "shoot" to the shot
    glm::vec3 offset;    // of the shot
    bool idleAfterShot;  // "idle" looped at once after the shot
  };
  virtual Rules GetRules() const = 0;
  // Seconds after the shot before it moves on.
  virtual float Rest() const = 0;
  engine::Routine Cycle() override;
  void PlayOn(int track, const char* name, bool loop);

 private:
  float saved_ = 0;
};

class Move : public GlidingShooter {
 public:
  static constexpr float REST = 1;
  void Start() override;

 protected:
  Rules GetRules() const override { return {1, Sound::Others::Trungcannon, 0.6f, {-0.5f, 0.5f, -5}, false}; }
  float Rest() const override { return REST; }
};

class Move3 : public GlidingShooter {
 public:
  float contTime = 1;  // the pause after each shot, seconds

 protected:
  Rules GetRules() const override { return {0, Sound::Others::trungboss2, 0.3f, {0, 0, 0}, true}; }
  float Rest() const override { return contTime; }
};
