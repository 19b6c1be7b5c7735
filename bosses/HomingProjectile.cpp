/*
 * Steers a projectile by turning a unit heading towards a fixed point, more strongly as time
 * passes. `kind` must be set before the first frame, since Start and the hooks after it read it.
 * Update turns, moves and rotates the object, and ends the flight by height or field box;
 * LateUpdate and OnTriggerEnter end it on contact.
 */
#include "bosses/HomingProjectile.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bosses/ChainTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "kit/scenes/Tags.h"

namespace {

constexpr float SPREAD_SCALE = 0.01f;

// `from` turned towards `to` by the fraction `t` (0 to 1) of the angle between them.
glm::vec3 TurnTowards(const glm::vec3& from, const glm::vec3& to, float t) {
  // Rounding can put the dot product of two unit vectors just past 1, where acos gives NaN.
  const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  if (t >= 1 || angle < 1e-6f) return to;
  const float s = std::sin(angle);
  if (s < 1e-6f) {
    // Opposite: turn through any side, the screen's first.
    const glm::vec3 side = glm::length(glm::vec3(-from.y, from.x, 0)) > 0 ? glm::normalize(glm::vec3(-from.y, from.x, 0))
                                                                          : glm::vec3(1, 0, 0);
    return glm::normalize(std::cos(angle * t) * from + std::sin(angle * t) * side);
  }
  // Spherical interpolation: for a right angle and t = 0.5 both weights are about 0.71, which
  // gives the direction halfway between.
  return glm::normalize((std::sin((1 - t) * angle) * from + std::sin(t * angle) * to) / s);
}

// Equal bounds give `lo` without a draw, as the default depth spread of 0 to 0 does.
float Draw(float lo, float hi) { return lo < hi ? engine::Random::Range(lo, hi) : lo; }

}  // namespace

const std::vector<HomingProjectile::Kind>& HomingProjectile::Kinds() {
  static const std::vector<Kind> kinds = {
      {"BallBossKunai", 5, -1, -1, 0.1f, false},
      {"BallSkullPhai", 5, 1, 1, 0, false},
      {"BallSkullTrai", 6, -1, -1, 0, false},
      {"BallBossKunai1", 3, -1, -1, 0, true},
  };
  return kinds;
}

const HomingProjectile::Kind* HomingProjectile::Find(std::string_view name) {
  for (const Kind& k : Kinds())
    if (name == k.name) return &k;
  return nullptr;
}

glm::vec3 HomingProjectile::ChooseTarget() {
  return kind->atChains ? ChainTarget::Choose(ChainTarget::Positions()) : BossProjectile::ChooseTarget();
}

void HomingProjectile::Start() {
  BossProjectile::Start();
  Speed = kind->speed;
  TargetPosition = Target();
  // With the default spread and signX -1, x falls between -3 and -1 and y between -1 and 0, so it
  // sets off mostly to its own left and a little down.
  const glm::vec3 s = SPREAD_SCALE * glm::vec3(kind->signX * Draw(SpreadMin.x, SpreadMax.x), -Draw(SpreadMin.y, SpreadMax.y),
                                               kind->signZ * Draw(SpreadMin.z, SpreadMax.z));
  // Its own axes: right, up and forward (into the screen).
  const glm::vec3 spread = Object().Right() * s.x + Object().Up() * s.y + glm::vec3(0, 0, 1) * s.z;
  if (glm::length(spread) > 0) heading = glm::normalize(spread);
}

void HomingProjectile::Update() {
  if (IsSpent()) return;
  // SetPosition does the moving, so vertical speed the body has picked up is cleared before it can
  // add to the flight.
  if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->velocity.y = 0;
  const float dt = engine::Time::deltaTime;
  DampingStart += DampingSpeed * dt;
  const glm::vec3 toTarget = TargetPosition - Position();
  // On a first frame of 0.02 s, DampingStart goes from 3 to 3.06 and the turn covers about 6% of
  // the angle.
  if (glm::length(toTarget) > 0) heading = TurnTowards(heading, glm::normalize(toTarget), dt * DampingStart);
  SetPosition(Position() + heading * Speed * dt);
  // atan2 measures from the x axis, so a heading straight up gives 90 and a rotation of 0.
  Object().SetRotationZ(glm::degrees(std::atan2(heading.y, heading.x)) - 90);
  const glm::vec3 p = Position();
  if (p.y <= TargetPosition.y + kind->arrivalAbove || (kind->atChains && ChainTarget::OutOfField(p))) Remove();
}

void HomingProjectile::LateUpdate() {
  if (kind->atChains) SpendOnBall();
}

void HomingProjectile::OnTriggerEnter(engine::GameObject& other) {
  if (IsSpent()) return;
  if (kind->atChains) {
    if (other.CompareTag(Tags::BALL)) Spend();
    return;
  }
  if (!other.CompareTag(Tags::CANNON)) return;
  Spend();
  ShowHit({x, y, HIT_DEPTH}, HIT_LIFE);
}
