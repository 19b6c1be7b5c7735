#pragma once
// A built-in player. It looks at the board the way a player does (the chains, the two
// waiting balls, whether the cannon is ready) and answers with the pointer input of one
// step, which goes into the game exactly like a person's touches: it taps the play field
// to fire, and taps the cannon to swap when the next ball serves better.
//
// It plays like a decent player, not a perfect one: it reacts a moment after the cannon
// is ready and paces its shots, its aim wobbles a little, and now and then it settles for a good shot
// instead of the best. Its own random numbers come from its own generator, so the game's
// random sequence is the same whether the bot or a recording plays.
#include <cstddef>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"

namespace engine {
class Scene;
}

class BallShooter;

namespace bot {

class BotPlayer {
 public:
  static constexpr float REACTION_MIN = 0.08f, REACTION_MAX = 0.2f;  // from the cannon being ready
  static constexpr float PACE_MIN = 0.45f, PACE_MAX = 0.75f;          // from one shot to the next
  static constexpr float AIM_WOBBLE = 0.7f;                     // degrees, either way
  static constexpr float SLIDE_WOBBLE = 0.03f;                  // world units, for a sliding cannon
  static constexpr float SETTLE_CHANCE = 0.1f;                  // takes one of the top shots instead
  static constexpr std::size_t SETTLE_AMONG = 3;
  static constexpr float SWAP_MARGIN = 15;                      // the next ball must be this much better
  static constexpr float CANNON_CLEARANCE = 0.8f;               // a touch stays this far from the cannon

  explicit BotPlayer(std::uint64_t seed);

  // The input of the step about to run.
  engine::PointerFrame NextFrame(engine::Scene& scene);

 private:
  enum class Phase { Looking, Releasing };

  bool Ready(const BallShooter& shooter) const;
  engine::PointerFrame Tap(glm::vec2 screen);
  engine::PointerFrame Idle() const;
  // Where to touch the screen so the shot goes towards `aim`: a point inside the play
  // `field`, where a person's finger lands (the HUD's bands have buttons of their own).
  glm::vec3 TouchFor(const BallShooter& shooter, const glm::vec3& aim, const engine::Rect& field) const;

  engine::Rng rng_;
  Phase phase_ = Phase::Looking;
  double readyAt_ = -1;     // when it acts on the ready cannon; below 0: not ready
  double nextShotAt_ = 0;   // the earliest moment for the next shot
  bool swapped_ = false;    // this shot has had its swap
  glm::vec2 last_{0, 0};
  engine::Ref<engine::Camera> camera_;
};

}  // namespace bot
