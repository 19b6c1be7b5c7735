#pragma once
// The cannon's body as a target. At the start of a level it holds firing back for 3 s
// (with the shooter's own 1.2 s wait, nothing can be fired during the first 3 s), takes
// the shooter's shot-speed factor and logs the level's load ("main", "load", "levelN").
//
// A projectile entering its trigger blocks firing by its tag (HitFor):
// | tag         | blocked | on the shooter's track 1           | besides                              |
// | "Ball"      | 1.0 s   | "dongbang{skin}" once, then idle   | shots fly at 0.3 of their speed 2.5 s |
// | "Ball1"     | 2.5 s   | "dongbang{skin}" once, then idle   |                                      |
// | "BallLaser" | 4.0 s   | "cantshoot{skin}" once, then idle  | the crying face in front for 2 s     |
// Any other tag (the player's own balls among them) changes nothing. Each hit clears
// `canShoot` at once and starts its own routine that sets it again when its time is over,
// so an earlier, shorter block can end while a later hit's time still runs; the slow of a
// "Ball" hit ends the same way, 2.5 s after the hit that began it.
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Cannon : public engine::Component {
 public:
  static constexpr float START_BLOCK_TIME = 3.0f;
  static constexpr float SLOW_SHOT_FACTOR = 0.3f;  // shots after a "Ball" hit
  static constexpr float SLOW_TIME = 2.5f;
  static constexpr float CRY_TIME = 2.0f;
  static constexpr float CRY_DEPTH = -1.0f;  // in front of the cannon
  static constexpr float BODY_RADIUS = 0.45f;  // the trigger projectiles hit: the round base
  static constexpr const char* CRY_EMO = "CryEmo";  // the crying face's template

  struct Hit {
    float blockedSeconds;
    const char* animation;  // the name before the skin number
    bool slows;             // shots fly at SLOW_SHOT_FACTOR for SLOW_TIME
    bool cries;             // the crying face for CRY_TIME
  };
  // The row of a projectile tag; none for a tag the cannon ignores.
  static std::optional<Hit> HitFor(std::string_view tag);

  float iSpeed = 1;               // the shooter's shot-speed factor on the first frame
  float x = 0, y = 0;             // where the cannon stood at the latest hit
  std::string cryEmo = CRY_EMO;   // a template name; nothing is shown when it is not registered

  void Start() override;
  void OnTriggerEnter(engine::GameObject& other) override;

 private:
  engine::Routine Block(float seconds);
  engine::Routine Slow();
};
