#include "app/bot/ShotPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "bosses/BossManagers.h"
#include "bosses/MoveDown.h"
#include "bosses/ProjectileTemplates.h"
#include "bosses/StraightProjectile.h"
#include "bosses/TransformingBoss.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/physics/CircleCollider.h"
#include "kit/scenes/Tags.h"
#include "shooter/BallShooter.h"

namespace bot {
namespace {

// Two balls touch at this distance between centres.
constexpr float TOUCH = 2 * Sphere::RADIUS + engine::CircleCollider::SKIN;
// A shot touches an item at this distance (the item's collider is 0.3 across its centre).
constexpr float ITEM_TOUCH = Sphere::RADIUS + 0.3f;
constexpr float ORB_TOUCH = Sphere::RADIUS + ProjectileTemplates::RADIUS;
// An orb about to fall is gone before the shot, fired after the hand's moment, gets there.
constexpr float ORB_MARGIN = 0.6f;
// An obstacle's reach when it has no round body.
constexpr float OBSTACLE_RADIUS = 0.35f;

int CountAhead(const Sphere* from, SphereKind kind) {
  int n = 0;
  for (const Sphere* s = from; s && s->type == kind; s = s->Leader()) ++n;
  return n;
}

int CountBehind(const Sphere* from, SphereKind kind) {
  int n = 0;
  for (const Sphere* s = from; s && s->type == kind; s = s->Follower()) ++n;
  return n;
}

// The first ball past the run of `kind` that starts at `from`, going ahead or behind.
const Sphere* PastRun(const Sphere* from, SphereKind kind, bool ahead) {
  const Sphere* s = from;
  while (s && s->type == kind) s = ahead ? s->Leader() : s->Follower();
  return s;
}

float Angle(const glm::vec3& a, const glm::vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la == 0 || lb == 0) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

float Squared(const glm::vec3& v) { return glm::dot(v, v); }

// How far along the ray from `start` a shot first comes within `touch` of the still
// point `p`, if it does.
std::optional<float> Reaches(const glm::vec3& start, const glm::vec3& direction, glm::vec3 p, float touch) {
  p.z = 0;
  const glm::vec3 w = p - start;
  const float along = glm::dot(w, direction);
  const float off = Squared(w) - along * along;
  if (along < 0 || off > touch * touch) return std::nullopt;
  return along - std::sqrt(touch * touch - off);
}

bool ActsAlone(SphereKind kind) {
  using K = SphereKind;
  return kind == K::Bomb || kind == K::Fire || kind == K::Laser || kind == K::Arrow || kind == K::Ultimate ||
         kind == K::Color;
}

// Whether a shot of `kind` that touches `target` kills it outright.
bool Kills(SphereKind kind, SphereKind target) {
  using K = SphereKind;
  if (target == K::Ghost) return kind != K::Bomb;
  if (target == K::BombTime) return kind != K::Bomb && kind != K::Thunder && kind != K::Ultimate && kind != K::Fire;
  return false;
}

// Black balls a special shot of `kind` touching `c` takes off or recolours: a bomb or
// colour shot acts on two balls either side, a fire shot on the blacks of the run (counted
// here: those next to the one it touches), a laser or arrow on each ball it pierces (counted
// here: the one it touches first).
int BlacksReached(SphereKind kind, const Sphere& c) {
  using K = SphereKind;
  if (kind == K::Laser || kind == K::Arrow) return c.type == K::Black ? 1 : 0;
  if (kind == K::Fire) return c.type == K::Black ? CountAhead(&c, K::Black) + CountBehind(&c, K::Black) - 1 : 0;
  if (kind != K::Bomb && kind != K::Color) return 0;
  int n = c.type == K::Black ? 1 : 0;
  const Sphere* ahead = c.Leader();
  const Sphere* behind = c.Follower();
  for (int i = 0; i < 2; ++i) {
    if (ahead) {
      n += ahead->type == K::Black;
      ahead = ahead->Leader();
    }
    if (behind) {
      n += behind->type == K::Black;
      behind = behind->Follower();
    }
  }
  return n;
}

}  // namespace

ShotPlanner::ShotPlanner(const BallShooter& shooter, std::vector<SphereController*> chains, const engine::Rect& field)
    : shooter_(shooter), chains_(std::move(chains)), field_(field) {
  pivot_ = shooter.Pivot().Position();
  rotates_ = shooter.type == BallShooter::Type::Rotate;
  mouth_ = glm::length(shooter.SlotPosition(BallShooter::CURRENT) - pivot_);
  FindTargets();
  for (const SphereController* chain : chains_) {
    if (!chain) continue;
    const Waypoints& path = chain->GetWaypoints();
    if (path.Count() < 2) continue;
    const float length = path.LengthToEnd(0);
    for (const auto& ref : chain->spheres) {
      Sphere* s = ref.Get();
      if (!s || s->status != Sphere::Status::Moving) continue;
      const Sphere* lead = Sphere::GetHead(s);
      const float speed = lead->isPausing ? 0.0f : lead->speed * static_cast<float>(lead->Direction());
      const float along = s->pathIndex >= 0 && s->pathIndex < path.Count() ? glm::length(s->Location() - path[s->pathIndex]) : 0;
      balls_.push_back({s, chain, s->Location(), speed, std::max(0.0f, s->GetDistanceToEnd() - along), length});
    }
  }
}

void ShotPlanner::FindTargets() {
  const engine::Scene& scene = shooter_.GetScene();
  for (const engine::GameObject* item : scene.FindGameObjectsWithTag(Tags::ITEM))
    targets_.push_back({item->Position(), ITEM_TOUCH, ITEM, SPECIAL_ON_ITEM});
  for (const engine::GameObject* orb : scene.FindGameObjectsWithTag(Tags::BOMB_ITEM)) {
    const MoveDown* drop = orb->GetComponent<MoveDown>();
    if (!drop || drop->FallsAt() - engine::Time::time < ORB_MARGIN) continue;
    targets_.push_back({orb->Position(), ORB_TOUCH, THUNDER_ORB, SPECIAL_ON_ITEM});
  }
  // An obstacle takes the shot and gives nothing back: a shot spent on one is a ball thrown
  // away, and what stands behind it is out of reach.
  for (const char* tag : {Tags::OBSTACLE, Tags::BREAKABLE})
    for (const engine::GameObject* obstacle : scene.FindGameObjectsWithTag(tag))
      targets_.push_back({obstacle->Position(), Sphere::TouchDistance(*obstacle, OBSTACLE_RADIUS), MISS, MISS});
  // A shot ends on a blocking ball flying at the cannon, and spares the cannon its stop: aim
  // where the two meet, head on.
  for (const engine::GameObject* blocker : scene.FindGameObjectsWithTag(Tags::CANNON_BLOCKER)) {
    const StraightProjectile* flight = blocker->GetComponent<StraightProjectile>();
    if (!flight || flight->IsSpent()) continue;
    glm::vec3 at = blocker->Position();
    const glm::vec3 heading = SafeNormalize(glm::vec3(flight->x - at.x, flight->y - at.y, 0));
    const float closing = Sphere::FLYING_SPEED * shooter_.shotSpeedFactor + flight->speed;
    at += heading * flight->speed * (glm::length(glm::vec3(at.x - pivot_.x, at.y - pivot_.y, 0)) / closing);
    targets_.push_back({at, ORB_TOUCH, SHOT_DOWN, SPECIAL_ON_ITEM});
  }
  // The bosses a shot hurts by touching them; the others take their lives from the chain.
  const auto add = [this](const BossManagerBase* boss, bool thunderOnly) {
    if (!boss || boss->IsDead() || !boss->Object().ActiveInHierarchy()) return;
    // A boss that has vanished is waited out: it is somewhere else when it comes back.
    if (const auto* away = boss->Object().GetComponentInChildren<TransformingBoss>(); away && away->IsAway()) return;
    if (const auto* trigger = boss->Object().GetComponent<engine::CircleCollider>())
      bosses_.push_back({boss->Object().Position(), trigger->Radius() + Sphere::RADIUS, thunderOnly});
  };
  add(BossManager::instance.Get(), false);
  add(BossManagerDacBiet::instance.Get(), true);
}

glm::vec3 ShotPlanner::Predict(const Ball& ball, float seconds) const {
  if (ball.speed == 0 || seconds <= 0) return ball.now;
  const auto point = ball.chain->GetWaypoints().GetPosition(ball.now, ball.sphere->pathIndex, ball.speed > 0 ? 1 : -1,
                                                           std::fabs(ball.speed) * seconds);
  return point ? point->position : ball.now;
}

void ShotPlanner::Ray(const glm::vec3& aim, glm::vec3& start, glm::vec3& direction) const {
  if (rotates_) {
    direction = SafeNormalize(glm::vec3(aim.x - pivot_.x, aim.y - pivot_.y, 0));
    if (direction == glm::vec3(0)) direction = {0, 1, 0};
    start = pivot_ + direction * mouth_;
  } else {
    direction = {0, 1, 0};
    start = glm::vec3(aim.x, pivot_.y, 0) + (shooter_.SlotPosition(BallShooter::CURRENT) - pivot_);
  }
  start.z = 0;
}

float ShotPlanner::TravelTime(const glm::vec3& from, const glm::vec3& to) const {
  return glm::length(glm::vec3(to.x - from.x, to.y - from.y, 0)) / (Sphere::FLYING_SPEED * speedFactor_);
}

std::optional<ShotPlanner::Contact> ShotPlanner::FirstContact(const glm::vec3& start, const glm::vec3& direction,
                                                              bool throughChain) const {
  const Ball* best = nullptr;
  float bestAt = 0;
  for (const Ball& ball : balls_) {
    // A shot flies on through a pusher figure.
    if (throughChain || ball.sphere->type == SphereKind::Pusher) continue;
    glm::vec3 q = Predict(ball, TravelTime(start, ball.now));
    q.z = 0;
    const glm::vec3 w = q - start;
    const float along = glm::dot(w, direction);
    if (along < -TOUCH) continue;
    const float off = Squared(w) - along * along;
    if (off > TOUCH * TOUCH) continue;
    const float at = std::max(0.0f, along - std::sqrt(TOUCH * TOUCH - off));
    if (!best || at < bestAt) {
      best = &ball;
      bestAt = at;
    }
  }
  // An item in the way takes the shot before any ball behind it.
  const Target* item = nullptr;
  float itemAt = 0;
  for (const Target& target : targets_) {
    const std::optional<float> at = Reaches(start, direction, target.at, target.touch);
    if (at && (!item || *at < itemAt)) {
      item = &target;
      itemAt = *at;
    }
  }
  if (item && (!best || itemAt < bestAt)) {
    const glm::vec3 shotAt = start + direction * itemAt;
    if (field_.Contains({shotAt.x, shotAt.y})) return Contact{nullptr, shotAt, item};
  }
  if (!best) return std::nullopt;
  const glm::vec3 shotAt = start + direction * bestAt;
  if (!field_.Contains({shotAt.x, shotAt.y})) return std::nullopt;
  return Contact{best, shotAt, nullptr};
}

bool ShotPlanner::HitsBoss(SphereKind kind, const glm::vec3& start, const glm::vec3& direction, float blockedAt) const {
  for (const Boss& boss : bosses_) {
    if (boss.thunderOnly && kind != SphereKind::Thunder) continue;
    const std::optional<float> at = Reaches(start, direction, boss.at, boss.touch);
    if (!at || *at >= blockedAt) continue;
    const glm::vec3 touch = start + direction * *at;
    if (field_.Contains({touch.x, touch.y})) return true;
  }
  return false;
}

float ShotPlanner::Outcome(SphereKind kind, const Contact& contact, const glm::vec3& direction, int& group) const {
  const Ball& touched = *contact.ball;
  const Sphere& c = *touched.sphere;
  const glm::vec3 moved = Predict(touched, TravelTime(contact.shotAt, touched.now)) - touched.now;

  // The side rule, as the shot will apply it.
  const Waypoints& path = touched.chain->GetWaypoints();
  auto front = path.GetPosition(touched.now, c.pathIndex, 1, Sphere::SPACING);
  auto back = path.GetPosition(touched.now, c.pathIndex, -1, Sphere::SPACING);
  glm::vec3 f, b;
  if (front && back) {
    f = front->position + moved;
    b = back->position + moved;
  } else {
    const glm::vec3 d = SafeNormalize(c.Destination() - touched.now);
    f = touched.now + moved + Sphere::SPACING * d;
    b = touched.now + moved - Sphere::SPACING * d;
  }
  const glm::vec3 s = contact.shotAt;
  const float dF = Squared(s - f), dB = Squared(s - b);
  const float aF = Angle(direction, f - s), aB = Angle(direction, b - s);
  const bool takeFront = dF < dB ? !(dF > dB / 1.5f && aB < aF / 1.5f) : (dB > dF / 1.5f && aF < aB / 1.5f);
  const Sphere* ahead = takeFront ? c.Leader() : &c;
  const Sphere* behind = takeFront ? &c : c.Follower();

  const float nearHole = touched.pathLength > 0 ? std::clamp(1.0f - touched.toHole / touched.pathLength, 0.0f, 1.0f) : 0;
  if (Kills(kind, c.type)) {
    group = 1;
    return (c.type == SphereKind::BombTime ? TIME_BOMB_KILL : GHOST_KILL) + URGENCY * nearHole;
  }
  // A bomb, fire, laser, arrow, ultimate or colour shot clears balls by its own effect
  // wherever it lands: the nearer the hole, the better.
  if (ActsAlone(kind)) {
    group = EFFECT_GROUP;
    return EXPLOSION + URGENCY * nearHole + BLACK_CLEARED * static_cast<float>(BlacksReached(kind, c));
  }

  int a = 0, bcount = 0;
  if (kind == SphereKind::MultiColor) {
    a = ahead ? CountAhead(ahead, ahead->type) : 0;
    bcount = behind && behind->type != SphereKind::Pusher ? CountBehind(behind, behind->type) : 0;
    group = std::max(1 + a + bcount, (ahead && ahead->Leader()) || (behind && behind->Follower()) ? 3 : 1);
  } else {
    a = ahead ? CountAhead(ahead, kind) : 0;
    bcount = behind ? CountBehind(behind, kind) : 0;
    group = 1 + a + bcount;
  }

  if (group >= 3) {
    float value = EXPLOSION + PER_BALL * static_cast<float>(group) + URGENCY * nearHole;
    if (kind != SphereKind::MultiColor) {
      // The two balls that will face each other across the gap.
      const Sphere* before = ahead ? PastRun(ahead, kind, true) : nullptr;
      const Sphere* after = behind ? PastRun(behind, kind, false) : nullptr;
      if (before && after && before->type == after->type && after->type != SphereKind::Pusher) {
        const int seam = CountAhead(before, before->type) + CountBehind(after, after->type);
        value += seam >= 3 ? CHAIN_REACTION : CLOSING_PAIR;
      }
    }
    return value;
  }
  if (group == 2) return PAIR + 0.3f * URGENCY * nearHole + (next_ == kind ? FOLLOW_UP : 0.0f);
  if (ahead && behind && ahead->type == behind->type && ahead->type != SphereKind::Pusher)
    return SPLIT_PAIR - CROWDING * nearHole;
  return LONE - CROWDING * nearHole;
}

PlannedShot ShotPlanner::Evaluate(SphereKind kind, const glm::vec3& aim) const {
  glm::vec3 start, direction;
  Ray(aim, start, direction);
  PlannedShot shot;
  shot.aim = aim;
  // A thunder ball flies on through chain balls: only bosses and items meet it.
  const bool thunder = kind == SphereKind::Thunder;
  const auto contact = FirstContact(start, direction, thunder);
  const float blockedAt = contact ? glm::length(contact->shotAt - start) : std::numeric_limits<float>::max();
  if (HitsBoss(kind, start, direction, blockedAt)) {
    shot.value = BOSS_HIT;
    return shot;
  }
  if (!contact) {
    shot.value = MISS;
    return shot;
  }
  if (!contact->ball) {
    shot.value = ActsAlone(kind) || thunder ? contact->item->specialValue : contact->item->plainValue;
    return shot;
  }
  shot.value = Outcome(kind, *contact, direction, shot.group);
  return shot;
}

void ShotPlanner::AddThrowAways(SphereKind kind, std::vector<PlannedShot>& shots) const {
  constexpr int STEPS = 15;
  for (int i = 0; i < STEPS; ++i) {
    const float u = (static_cast<float>(i) + 0.5f) / STEPS;
    glm::vec3 aim;
    if (rotates_) {
      const float angle = glm::radians(20.0f + 140.0f * u);
      aim = pivot_ + 5.0f * glm::vec3(std::cos(angle), std::sin(angle), 0);
    } else {
      aim = {field_.x + field_.width * u, pivot_.y + 1, 0};
    }
    PlannedShot shot = Evaluate(kind, aim);
    if (shot.group == 0) shots.push_back(shot);
  }
}

std::vector<PlannedShot> ShotPlanner::Plan(SphereKind kind, SphereKind next) {
  speedFactor_ = (kind == SphereKind::Laser ? BallShooter::LASER_FACTOR : 1.0f) * shooter_.shotSpeedFactor;
  next_ = next;
  std::vector<PlannedShot> shots;
  glm::vec3 start, direction;
  for (const Ball& ball : balls_) {
    if (ball.sphere->type == SphereKind::Pusher || !field_.Contains({ball.now.x, ball.now.y})) continue;
    // Lead the target: aim where it will be when the shot arrives, twice refined.
    glm::vec3 target = ball.now;
    for (int pass = 0; pass < 2; ++pass) {
      Ray(target, start, direction);
      target = Predict(ball, TravelTime(start, target));
    }
    shots.push_back(Evaluate(kind, target));
    // Between this ball and the one ahead of it: the other side of the same touch.
    if (const Sphere* lead = ball.sphere->Leader()) {
      const glm::vec3 offset = lead->Location() - ball.now;
      shots.push_back(Evaluate(kind, target + 0.5f * offset));
    }
  }
  for (const Target& target : targets_)
    if (target.plainValue > MISS && field_.Contains({target.at.x, target.at.y})) shots.push_back(Evaluate(kind, target.at));
  for (const Boss& boss : bosses_)
    if (!boss.thunderOnly || kind == SphereKind::Thunder) shots.push_back(Evaluate(kind, boss.at));
  AddThrowAways(kind, shots);
  std::stable_sort(shots.begin(), shots.end(), [](const PlannedShot& x, const PlannedShot& y) { return x.value > y.value; });
  return shots;
}

}  // namespace bot
