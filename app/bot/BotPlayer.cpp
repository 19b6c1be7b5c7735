#include "app/bot/BotPlayer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "app/bot/ShotPlanner.h"
#include "chain/ChainOutlet.h"
#include "chain/GameState.h"
#include "chain/Waypoints.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "play/level/SafeField.h"
#include "shooter/BallShooter.h"
#include "shooter/ShooterOutlet.h"

namespace bot {

BotPlayer::BotPlayer(std::uint64_t seed) : rng_(seed ^ 0x5bd1e995u) {}

bool BotPlayer::Ready(const BallShooter& shooter) const {
  const ShooterOutlet* level = ShooterOutlet::current;
  return shooter.Current() && shooter.Next() && !shooter.isReplacing && !shooter.isExchanging && shooter.canShoot &&
         GameState::IsNormal() && (!level || level->IsPlaying());
}

engine::PointerFrame BotPlayer::Idle() const {
  engine::PointerFrame frame;
  frame.position = last_;
  return frame;
}

engine::PointerFrame BotPlayer::Tap(glm::vec2 screen) {
  last_ = screen;
  phase_ = Phase::Releasing;
  engine::PointerFrame frame;
  frame.held = true;
  frame.wentDown = true;
  frame.position = screen;
  return frame;
}

glm::vec3 BotPlayer::TouchFor(const BallShooter& shooter, const glm::vec3& aim, const engine::Rect& field) const {
  const glm::vec3 pivot = shooter.Pivot().Position();
  if (shooter.type != BallShooter::Type::Rotate) return {aim.x, pivot.y + 2 * CANNON_CLEARANCE, 0};
  // Only the direction counts: touch a point on the same line that lies on the screen
  // and off the cannon.
  const glm::vec3 towards = SafeNormalize(glm::vec3(aim.x - pivot.x, aim.y - pivot.y, 0));
  const float reach = std::max(glm::length(glm::vec3(aim.x - pivot.x, aim.y - pivot.y, 0)), CANNON_CLEARANCE);
  // Nearer the cannon until the point is inside the field (a cannon by the header aiming up).
  constexpr float STEP = 0.05f;
  for (float t = std::min(reach, 2.5f * CANNON_CLEARANCE); t > CANNON_CLEARANCE; t -= STEP) {
    const glm::vec3 touch = pivot + towards * t;
    if (field.Contains(glm::vec2(touch))) return touch;
  }
  return pivot + towards * CANNON_CLEARANCE;
}

engine::PointerFrame BotPlayer::NextFrame(engine::Scene& scene) {
  if (phase_ == Phase::Releasing) {
    phase_ = Phase::Looking;
    engine::PointerFrame frame = Idle();
    frame.wentUp = true;
    return frame;
  }
  const BallShooter* shooter = BallShooter::instance.Get();
  if (!camera_) camera_ = engine::Camera::Main(scene);
  const engine::Camera* camera = camera_.Get();
  ChainOutlet* level = ChainOutlet::current;
  if (!shooter || !camera || !level || !Ready(*shooter)) {
    readyAt_ = -1;
    return Idle();
  }
  // It aims while the previous shot lands, and fires a moment after the cannon is ready,
  // but no sooner after its previous shot than a person's hand allows.
  const double now = engine::Time::time;
  if (readyAt_ < 0) {
    readyAt_ = now + rng_.Range(REACTION_MIN, REACTION_MAX);
    return Idle();
  }
  if (now < readyAt_ || now < nextShotAt_) return Idle();

  const engine::Rect view = camera->VisibleWorld(engine::Screen::Size());
  ShotPlanner planner(*shooter, level->Chains(), view);
  const SphereKind current = shooter->Current()->type, next = shooter->Next()->type;
  std::vector<PlannedShot> shots = planner.Plan(current, next);
  if (shots.empty()) return Idle();

  if (!swapped_) {
    const std::vector<PlannedShot> withNext = planner.Plan(next, current);
    if (!withNext.empty() && withNext.front().value > shots.front().value + SWAP_MARGIN) {
      swapped_ = true;
      return Tap(camera->WorldToScreen(glm::vec2(shooter->Pivot().Position())));
    }
  }

  std::size_t pick = 0;
  if (rng_.Value() < SETTLE_CHANCE)
    pick = static_cast<std::size_t>(rng_.Range(0, static_cast<int>(std::min<std::size_t>(SETTLE_AMONG, shots.size()))));
  // A wobble of the hand turns the shot a little about the cannon.
  const glm::vec3 pivot = shooter->Pivot().Position();
  glm::vec3 aim = shots[pick].aim;
  if (shooter->type == BallShooter::Type::Rotate) {
    const float turn = glm::radians(rng_.Range(-AIM_WOBBLE, AIM_WOBBLE));
    const glm::vec3 d = aim - pivot;
    aim = pivot + glm::vec3(d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn), 0);
  } else {
    aim.x += rng_.Range(-SLIDE_WOBBLE, SLIDE_WOBBLE);
  }
  swapped_ = false;
  nextShotAt_ = now + rng_.Range(PACE_MIN, PACE_MAX);
  return Tap(camera->WorldToScreen(glm::vec2(TouchFor(*shooter, aim, SafeField::World(scene)))));
}

}  // namespace bot
