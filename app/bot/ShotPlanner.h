#pragma once
// How the bot reads the board: for a ball of a given kind, every shot worth trying, each
// with where to aim (leading the moving chain by the shot's travel time), which chain
// ball it would touch first and what the insertion would make of it.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "chain/SphereKinds.h"
#include "engine/render/Rect.h"

class BallShooter;
class Sphere;
class SphereController;

namespace bot {

struct PlannedShot {
  glm::vec3 aim{0};  // the world point to touch
  float value = 0;   // higher is better
  int group = 0;     // the group of equal balls the shot would make (0: touches nothing)
};

class ShotPlanner {
 public:
  // Worth of an outcome.
  static constexpr float MISS = -25;  // a ball thrown away past the chain
  static constexpr float SPLIT_PAIR = -20;
  static constexpr float LONE = 5;
  static constexpr float CROWDING = 40;  // a ball that does nothing, right at the hole, less further back
  static constexpr float PAIR = 30;
  static constexpr float FOLLOW_UP = 25;  // a pair the next ball can complete
  static constexpr float EXPLOSION = 100;
  static constexpr float PER_BALL = 10;
  static constexpr float CHAIN_REACTION = 80;
  static constexpr float CLOSING_PAIR = 20;
  static constexpr float URGENCY = 60;  // for a group right at the hole, less further back
  static constexpr int EFFECT_GROUP = 3;  // what a special shot's effect counts as
  // A plain ball spent on an item turns into the item's help: better than building a pair,
  // not as good as an explosion. A special ball spent on one is mostly wasted.
  static constexpr float ITEM = 70;
  static constexpr float SPECIAL_ON_ITEM = 10;
  // A ghost in the chain is cleared by any shot but a bomb; a time bomb ends the level when
  // its countdown runs out, so killing it comes before anything else.
  static constexpr float GHOST_KILL = 90;
  static constexpr float TIME_BOMB_KILL = 400;
  // Black balls match only each other and so roll on to the hole; a special shot that
  // clears or recolours them is worth this much more for each.
  static constexpr float BLACK_CLEARED = 45;
  // A life off a boss that shots hurt: better than building a pair, not as good as an
  // explosion, so the chain is still held back from the hole.
  static constexpr float BOSS_HIT = 95;
  // A thunder orb a boss lets fall: the thunder ball it loads is what hurts a storm boss.
  static constexpr float THUNDER_ORB = 90;
  // A blocking ball shot down before it stops the cannon firing.
  static constexpr float SHOT_DOWN = 55;

  // `field` is the part of the world the shot may cross before it leaves the play field.
  ShotPlanner(const BallShooter& shooter, std::vector<SphereController*> chains, const engine::Rect& field);

  // Every candidate shot for a ball of `kind`, best first, with `next` the ball after it.
  std::vector<PlannedShot> Plan(SphereKind kind, SphereKind next);

 private:
  struct Ball {
    Sphere* sphere;
    const SphereController* chain;
    glm::vec3 now;    // where it is
    float speed;      // its run's speed along the path, signed by direction
    float toHole;     // path length left to the hole
    float pathLength;
  };
  // Something other than a chain ball that a shot may touch, standing still while the
  // shot flies: an item or a thunder orb takes the shot; a boss lets it fly on.
  struct Target {
    glm::vec3 at;
    float touch;       // centre distance at which the shot touches it
    float plainValue;  // for a plain ball
    float specialValue;
  };
  struct Contact {
    const Ball* ball;  // none when the shot is spent on an item first
    glm::vec3 shotAt;  // the shot's centre at the touch
    const Target* item;  // what it is spent on when that is not a ball
  };
  struct Boss {
    glm::vec3 at;
    float touch;
    bool thunderOnly;  // only thunder balls hurt it
  };

  // Where `ball` will be `seconds` from now, if its run keeps its speed.
  glm::vec3 Predict(const Ball& ball, float seconds) const;
  // The shot's start and direction when aimed at `aim`.
  void Ray(const glm::vec3& aim, glm::vec3& start, glm::vec3& direction) const;
  float TravelTime(const glm::vec3& from, const glm::vec3& to) const;
  // The first chain ball or item the shot meets, or none when it leaves the field first;
  // `throughChain`: the shot flies on through chain balls.
  std::optional<Contact> FirstContact(const glm::vec3& start, const glm::vec3& direction, bool throughChain) const;
  PlannedShot Evaluate(SphereKind kind, const glm::vec3& aim) const;
  // Aims that throw the ball away past the chain, when nothing is in their way.
  void AddThrowAways(SphereKind kind, std::vector<PlannedShot>& shots) const;
  float Outcome(SphereKind kind, const Contact& contact, const glm::vec3& direction, int& group) const;
  // Whether the shot crosses a boss it hurts before the field's edge or `blockedAt`.
  bool HitsBoss(SphereKind kind, const glm::vec3& start, const glm::vec3& direction, float blockedAt) const;
  void FindTargets();

  const BallShooter& shooter_;
  std::vector<SphereController*> chains_;
  engine::Rect field_;
  std::vector<Ball> balls_;
  std::vector<Target> targets_;
  std::vector<Boss> bosses_;
  glm::vec3 pivot_{0};
  bool rotates_ = true;
  float mouth_ = 0;
  float speedFactor_ = 1;
  SphereKind next_ = SphereKind::Sphere1;
};

}  // namespace bot
