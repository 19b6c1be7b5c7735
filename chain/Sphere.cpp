/*
 * Moves one ball along its chain's path, through a shot's joining, and out of the scene. Moving
 * balls form runs linked by leader_ and follower_: the ball without a leader advances by its
 * speed, and MyUpdate places each follower SPACING behind its leader with the leader's speed and
 * direction copied. A shot passes through Fly, BeginJoining, JoinGlide and Join, and MyLateUpdate
 * then turns it into an ordinary moving ball. MyDestroy splits a run where the ball was and hands
 * its speed state to the ball behind. The Begin calls to GameState need their matching End calls
 * on every way out.
 */
#include "chain/Sphere.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "chain/ChainOutlet.h"
#include "chain/GameState.h"
#include "chain/SphereController.h"
#include "chain/Waypoints.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/sound/Sound.h"

namespace {

// A holder at the world origin, unturned and unscaled: its children's local transform is
// their world transform, which spares the matrix work of the general case.
bool IsPlainRoot(const engine::GameObject* parent) {
  // The parent must not be null; the callers test that first, since without a parent the local
  // transform already is the world one.
  return parent->Parent() == nullptr && parent->LocalPosition() == glm::vec3(0) &&
         parent->LocalRotation() == glm::quat(1, 0, 0, 0) && parent->LocalScale() == glm::vec3(1);
}

glm::vec3 WorldPosition(const engine::GameObject& object) {
  const engine::GameObject* parent = object.Parent();
  return !parent || IsPlainRoot(parent) ? object.LocalPosition() : object.Position();
}

void SetWorldPosition(engine::GameObject& object, const glm::vec3& position) {
  const engine::GameObject* parent = object.Parent();
  if (!parent || IsPlainRoot(parent))
    object.SetLocalPosition(position);
  else
    object.SetPosition(position);
}

void SetWorldAngle(engine::GameObject& object, float degrees) {
  const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
  const engine::GameObject* parent = object.Parent();
  if (!parent || IsPlainRoot(parent))
    object.SetLocalRotation(q);
  else
    object.SetRotation(q);
}

bool NeverRolls(SphereKind kind) {
  return kind == SphereKind::Pusher || kind == SphereKind::Bomb || kind == SphereKind::BombTime;
}

}  // namespace

bool ApproximatelyEqual(float a, float b) {
  // The tolerance is a millionth of the larger value, so 100 and 100.00005 count as equal. Near
  // zero that product shrinks to nothing, and the floor still lets two zeros pass the strict
  // comparison.
  const float floor = 8 * std::numeric_limits<float>::denorm_min();
  return std::fabs(a - b) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), floor);
}

// ---- links ----

void Sphere::SetLeader(Sphere* sphere) {
  // Writes both ends of the new link but leaves a former leader's follower_ alone, so code that
  // takes a ball out of a run has to clear that side itself, as OnRemove does. Null clears this
  // side only.
  leader_ = sphere;
  if (sphere) sphere->follower_ = this;
}

void Sphere::SetFollower(Sphere* sphere) {
  follower_ = sphere;
  if (sphere) sphere->leader_ = this;
}

Sphere* Sphere::NewLeader() const {
  Sphere* l = Leader();
  return l && l->type != Type::Hidden ? l : nullptr;
}

Sphere* Sphere::NewFollower() const {
  // A pusher counts as no follower here, while NewLeader lets one through.
  Sphere* f = Follower();
  return f && f->type != Type::Hidden && f->type != Type::Pusher ? f : nullptr;
}

float Sphere::TouchDistance(const engine::GameObject& other, float otherRadius) {
  const auto* body = other.GetComponent<engine::CircleCollider>();
  return RADIUS + (body ? body->Radius() * other.LossyScale().x : otherRadius);
}

// Null gives null. The links must never close into a ring, or this walk and the one in GetTail
// would not end.
Sphere* Sphere::GetHead(Sphere* from) {
  while (from && from->Leader()) from = from->Leader();
  return from;
}

Sphere* Sphere::GetTail(Sphere* from) {
  while (from && from->Follower()) from = from->Follower();
  return from;
}

// Searches the chain's list from the front, so the cost grows with the list and the result holds
// only until the list changes.
int Sphere::ListIndex() const {
  const SphereController* chain = controller.Get();
  if (!chain) return -1;
  for (std::size_t i = 0; i < chain->spheres.size(); ++i)
    if (chain->spheres[i].Get() == this) return static_cast<int>(i);
  return -1;
}

Sphere* Sphere::GetNext(int index) const {
  const SphereController* chain = controller.Get();
  // The next ball is the one ahead, at the lower index. The test for a negative result comes
  // before the cast, which would otherwise turn -1 into a huge index.
  if (!chain || index - 1 < 0 || index - 1 >= static_cast<int>(chain->spheres.size())) return nullptr;
  return chain->spheres[static_cast<std::size_t>(index - 1)].Get();
}

Sphere* Sphere::GetPrevious(int index) const {
  const SphereController* chain = controller.Get();
  // The -1 that ListIndex gives for an unlisted ball must be refused here, or index + 1 would
  // return ball 0 as its neighbour.
  if (!chain || index < 0 || index + 1 >= static_cast<int>(chain->spheres.size())) return nullptr;
  return chain->spheres[static_cast<std::size_t>(index + 1)].Get();
}

glm::vec3 Sphere::Destination() const { return DestinationFor(direction_); }

glm::vec3 Sphere::DestinationFor(int heading) const {
  const Waypoints& path = Path();
  if (path.Empty()) return Location();
  // pathIndex names the waypoint at the start of the ball's segment. On segment 3 a ball going
  // forward aims at waypoint 4 and one going back at waypoint 3; the clamp keeps both ends of the
  // path in range.
  const int i = std::clamp(heading == 1 ? pathIndex + 1 : pathIndex, 0, path.Count() - 1);
  return path[i];
}

void Sphere::InsertBetween(Sphere* a, Sphere* c) {
  // The two calls overwrite all four link ends between a, this ball and c. With c null, this
  // ball's own follower_ stays as it was.
  SetLeader(a);
  if (c) c->SetLeader(this);
}

void Sphere::OnCut() {
  // Cuts the run just behind this ball: both ends of that link go, while the link to the leader
  // stays.
  if (Sphere* f = Follower()) f->leader_.Reset();
  follower_.Reset();
}

void Sphere::CopyArgs(const Sphere& other) {
  speed = other.speed;
  tweeningTo = other.tweeningTo;
  SetDirection(other.direction_);
  isPausing = other.isPausing;
}

// ---- path geometry ----

const Waypoints& Sphere::Path() const {
  const SphereController* chain = controller.Get();
  // A ball without a chain gets an empty path rather than null, so callers test Empty or Count.
  return chain ? chain->GetWaypoints() : Waypoints::NoPath();
}

float Sphere::DefaultSpeed() const {
  const SphereController* chain = controller.Get();
  return chain ? chain->defaultSpeed : 0.0f;
}

std::optional<glm::vec3> Sphere::GetPosition(const Sphere& marker, int side, float distance,
                                             int& outPathIndex) const {
  auto point = Path().GetPosition(marker.Location(), marker.pathIndex, side, distance);
  if (!point) return std::nullopt;
  // Written only on success, so a caller's index keeps its old value when there is no such place.
  outPathIndex = point->pathIndex;
  return point->position;
}

float Sphere::DistanceToIndex() const {
  const Waypoints& path = Path();
  if (pathIndex < 0 || pathIndex >= path.Count()) return 0;
  return glm::length(Location() - path[pathIndex]);
}

float Sphere::GetDistance(const Sphere& from, const Sphere& to) const {
  return Path().GetDistance(from.Location(), from.pathIndex, to.Location(), to.pathIndex);
}

// Depends on pathIndex alone, so two balls on the same segment get the same length wherever they
// stand on it.
float Sphere::GetDistanceToEnd() const { return Path().LengthToEnd(pathIndex); }

glm::vec3 Sphere::Location() const { return WorldPosition(Object()); }

void Sphere::PlaceAt(const glm::vec3& position) { SetWorldPosition(Object(), position); }

// ---- lifecycle ----

void Sphere::Init(SphereController& chain) {
  controller = &chain;
  pathIndex = 0;
  const Waypoints& path = chain.GetWaypoints();
  if (!path.Empty()) PlaceAt(path[0]);
}

void Sphere::Fly() {
  status = Status::Flying;
  // The number identifies this flight to GameState and must reach EndFlying once, through
  // EndFlight or through the code that takes it over from the shot.
  flight = GameState::BeginFlying();
  Object().SetParent(nullptr, true);
}

void Sphere::BeginJoining() {
  status = Status::Joining;
  GameState::BeginJoining();
}

void Sphere::MyUpdate() {
  if (status == Status::Joining) return JoinGlide();
  if (status != Status::Moving) return;

  if (Sphere* lead = Leader()) {
    CopyArgs(*lead);
    int index = pathIndex;
    // The leader's place is read as it stands now, so a run has to be updated from front to back
    // for each follower to see this frame's place.
    const auto place = GetPosition(*lead, -1, SPACING, index);
    if (!place) return;
    pathIndex = index;
    PlaceAt(*place);
    if (!isPausing) UpdateRotation(speed);
    return;
  }

  const float normal = DefaultSpeed();
  // A chain pause holds a run only at its default speed, so one that is being pushed, slowed or
  // sent back keeps moving. The game's pause holds everything but a Trace ball.
  isPausing = (SphereController::isPausing && ApproximatelyEqual(speed, normal)) ||
              (GameState::pauseGame && type != Type::Trace);
  // The speed test also keeps the backward run from starting again each frame, as long as
  // BACKWARD_SPEED differs from the default: a second start would save BACKWARD_SPEED as the speed
  // to return to.
  needBackwarding = GameState::IsBackwarding() && ApproximatelyEqual(speed, normal);
  if (isPausing) return;
  if (needBackwarding) BeginBackwarding();
  // False means there was no path to move on or the ball has just gone into the hole, so it is not
  // turned.
  if (UpdateLeaderPosition(speed)) UpdateRotation(speed);
}

bool Sphere::UpdateLeaderPosition(float value) {
  const Waypoints& path = Path();
  const int n = path.Count();
  if (n < 2) return false;
  // A run can be left with a backward speed (a join undoing a push the run ahead had
  // already lost to a stop); it then rolls back along the path, never off it.
  const float signedStep = engine::Time::deltaTime * value;
  // A negative speed reverses whichever direction the ball has, so heading is the way it really
  // moves, while direction_ stays unchanged.
  const int heading = signedStep < 0 ? -direction_ : direction_;
  const float step = std::abs(signedStep);
  const glm::vec3 position = Location();
  // What is left of the step beyond the next waypoint. With a step of 0.5 and the waypoint 0.2
  // away, 0.3 remains; pathIndex goes from 4 to 5, and if segment 5 is 1 long, rem falls to -0.7
  // and the ball stays on segment 5.
  float rem = step - glm::length(position - DestinationFor(heading));
  if (rem > 0) {
    pathIndex += heading;
    int i = pathIndex;
    for (;;) {
      if (i < 1 || i >= n - 1) {
        i = pathIndex;
        break;
      }
      // The ball now crosses segment i (from one end or the other, by its heading).
      rem -= path.SegmentLength(i);
      // A long step stops at the last segment, n - 2, even with distance left over, so the hole is
      // entered only by a later step that starts there.
      if (rem <= 0 || i == n - 2) {
        pathIndex = i;
        break;
      }
      i += heading;
    }
    if (i >= n - 1) {
      // Must be set before MyDestroy, which reads it to report the loss and show the swallowing.
      isFallingHole = true;
      MyDestroy();
      return false;
    }
    if (pathIndex < 0) pathIndex = 0;
  }
  // The whole step goes in a straight line from the old place towards the new destination, so a
  // ball that passes a waypoint cuts the corner slightly.
  PlaceAt(position + SafeNormalize(DestinationFor(heading) - position) * step);
  return true;
}

void Sphere::JoinGlide() {
  Sphere* follower = jointFollower.Get();
  Sphere* lead = jointLeader.Get();
  int index = pathIndex;
  // The ball behind decides the place when there is one, SPACING ahead of it; otherwise the shot
  // settles behind the ball ahead. The target is found anew each frame because both runs may be
  // moving.
  std::optional<glm::vec3> target;
  if (follower)
    target = GetPosition(*follower, follower->Direction(), SPACING, index);
  else if (lead)
    target = GetPosition(*lead, -lead->Direction(), RADIUS, index);
  // Both neighbours are gone or the path has no such place. The joining must still be ended here,
  // since MyLateUpdate will never do it for this ball.
  if (!target) {
    MyDestroy();
    GameState::EndJoining();
    return;
  }
  pathIndex = index;

  // Critically damped smoothing towards the target, with no speed limit.
  const float dt = engine::Time::deltaTime;
  const float omega = 2.0f / JOIN_TIME;
  const float xd = omega * dt;
  // Approximates exp(-xd) without the call: for xd = 1, a frame of half JOIN_TIME, it gives 1 /
  // 2.715 = 0.3683 against 0.3679.
  const float e = 1.0f / (1.0f + xd + 0.48f * xd * xd + 0.235f * xd * xd * xd);
  const glm::vec3 position = Location();
  const glm::vec3 change = position - *target;
  const glm::vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  glm::vec3 next = *target + (change + temp) * e;
  // The product is positive when the step would carry the ball past the target; it then stops
  // there instead of swinging back.
  if (glm::dot(*target - position, next - *target) > 0) {
    next = *target;
    velocity = glm::vec3(0);
  }
  PlaceAt(next);

  const double waited = engine::Time::time - beginJointTime;
  // With one neighbour, time alone decides. With two, time plays no part: the run ahead must first
  // have been pushed far enough to leave a gap above JOIN_GAP.
  const bool joins = (!follower && waited > JOIN_TIME) || (!lead && waited > JOIN_TIME) ||
                     (follower && lead && GetDistance(*follower, *lead) > JOIN_GAP);
  if (joins) Join(*target);
}

void Sphere::Join(const glm::vec3& target) {
  Sphere* follower = jointFollower.Get();
  Sphere* lead = jointLeader.Get();
  SetLeader(lead);
  // The shot becomes the head of the run behind and takes over its speed. JoinGlide gets here only
  // with a target, which needs one of the two neighbours, so follower is not null in this branch.
  if (!lead) {
    PlaceAt(target);
    tweeningTo = follower->tweeningTo;
    SetSpeed(follower->speed);
    if (pendingReplacingPusher) {
      pendingReplacingPusher = false;
      Sphere* next = GetNext();
      if (next && next->type == Type::Pusher) BeginReplacingPusher(next);
    }
  } else {
    // Undo the push (+3.5 on the run ahead) and match the run behind, keeping whatever
    // else the run ahead did to its speed meanwhile.
    float newSpeed = lead->speed - PUSH_SPEED + (follower ? follower->speed : 0.0f) - speedBeforePushing;
    Sphere* head = GetHead();
    for (Sphere* s = head; s; s = s->Follower()) {
      if (follower) s->tweeningTo = follower->tweeningTo;
      s->SetDirection(1);
      if (s == head) {
        if (s->pendingEndReplacingPusher) {
          s->pendingEndReplacingPusher = false;
          newSpeed -= REPLACE_SPEED;
          GameState::EndReplacingPusher();
        }
        // A run that a match stopped during the push has lost the push already: undoing it
        // again would send the run rolling back to the start for good, where it would hold
        // up every later wave. It stays stopped and waits for the run behind instead.
        newSpeed = std::max(newSpeed, 0.0f);
        // Cleared before SetSpeed, which otherwise takes the value as it is and does not resume
        // the slide to tweeningTo.
        s->pushing = false;
        s->SetSpeed(newSpeed);
      } else {
        s->SetSpeedAtOnce(newSpeed);
      }
      // The loop covers the run ahead and this shot; the balls behind are linked and given the
      // speed in MyLateUpdate.
      if (s == this) break;
    }
  }
  if (SphereController* chain = controller.Get()) chain->lateUpdateSpheres.emplace_back(this);
}

void Sphere::MyLateUpdate() {
  // A ball destroyed after it was queued is no longer Joining and is skipped, so it is not brought
  // back to Moving.
  if (status != Status::Joining) return;
  status = Status::Moving;
  if (Sphere* follower = jointFollower.Get()) follower->SetLeader(this);
  GameState::EndJoining();
  if (SphereController* chain = controller.Get()) {
    Object().SetParent(&chain->Object(), true);
    if (engine::GameObject* s = shadow.Get()) s->SetParent(&chain->Object(), true);
  }
  for (Sphere* s = Follower(); s; s = s->Follower()) s->SetSpeedAtOnce(speed);
  if (SphereController* chain = controller.Get()) chain->OnListSpheresChanged(*this, 3);
}

// ---- speeds ----

void Sphere::SetSpeed(float value) {
  // A running tween would overwrite the new value on its next step, so it is stopped first. If a
  // slow-down is pending, value is only the starting point of a new slide to tweeningTo.
  speedTween_.Kill();
  if (pushing || replacingPusher)
    speed = value;
  else if (tweeningTo)
    ChangeSpeedValue(value, *tweeningTo, GetRemainingTime());
  else
    speed = value;
}

void Sphere::SetSpeedAtOnce(float value) {
  // tweeningTo survives, so a later SetSpeed can take up the slide again.
  speedTween_.Kill();
  speed = value;
}

void Sphere::ChangeSpeedValue(float from, float to, float time) {
  // With no time left the target applies at once and from is ignored: SetSpeed(5) with tweeningTo
  // 1 after the slow-down has ended gives 1.
  if (from == to || time == 0) {
    speed = to;
    return;
  }
  speed = from;
  speedTween_ = engine::Tween::Value(*this, from, to, time, [this](float v) { OnUpdateSpeed(v); })
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this] { OnCompleteUpdateSpeed(); });
}

void Sphere::OnCompleteUpdateSpeed() { tweeningTo.reset(); }

void Sphere::BeginBackwarding() {
  isBackwarding = true;
  // Saved before the next line replaces it; EndBackwarding returns to this value through SetSpeed,
  // so a pending slow-down resumes from there.
  speedBeforeBackwarding = speed;
  SetSpeedAtOnce(BACKWARD_SPEED);
  SetDirection(-1);
}

void Sphere::EndBackwarding() {
  isBackwarding = false;
  SetSpeed(speedBeforeBackwarding);
  SetDirection(1);
}

float Sphere::GetRemainingTime() const {
  const SphereController* chain = controller.Get();
  if (!chain) return 0;
  // An end time of 12.5 at time 10 leaves 2.5 seconds; once the end has passed, the answer is 0
  // rather than negative.
  return static_cast<float>(std::max(chain->endSlowDownTime - engine::Time::time, 0.0));
}

// ---- pusher hand-over ----

void Sphere::BeginReplacingPusher(Sphere* pusher) {
  if (pusher) pusher->Explode();
  // The pusher explodes even when the speed-up is refused. It is refused for the first ball in the
  // list, while another hand-over runs, and for a ball with a leader, whose speed would be
  // overwritten by the leader's next frame.
  if (ListIndex() == 0 || GameState::IsReplacingPusher() || Leader()) return;
  SetSpeedAtOnce(speed + REPLACE_SPEED);
  replacingPusher = true;
  GameState::BeginReplacingPusher();
}

void Sphere::EndReplacingPusher() {
  // Only a ball that began the hand-over may end it in GameState. The added REPLACE_SPEED stays in
  // speed.
  if (replacingPusher) {
    replacingPusher = false;
    GameState::EndReplacingPusher();
  }
  pendingEndReplacingPusher = false;
}

// ---- removal ----

void Sphere::OnRemove() {
  if (Sphere* f = Follower()) {
    f->leader_.Reset();
    // The ball behind becomes the head of what remains and must carry on at this speed. When a
    // group bursts from front to back, the speed thus passes from ball to ball to the first
    // survivor.
    if (status == Status::Moving || (status == Status::Exploding && f->status == Status::Moving)) {
      if (replacingPusher || pendingReplacingPusher) speed -= REPLACE_SPEED;
      f->tweeningTo = tweeningTo;
      // tweeningTo and pushing are handed over before SetSpeed because it reads both to choose
      // between a slide and a plain value.
      f->pushing = pushing;
      f->SetSpeed(speed);
      for (Sphere* s = f->Follower(); s; s = s->Follower()) s->SetSpeedAtOnce(speed);
    }
  }
  // The leader and the follower are not linked to each other: the run is now two runs with a gap.
  if (Sphere* l = Leader()) l->follower_.Reset();
  leader_.Reset();
  follower_.Reset();
  if (replacingPusher) {
    replacingPusher = false;
    GameState::EndReplacingPusher();
  }
  pendingEndReplacingPusher = false;
}

void Sphere::MyDestroy() {
  if (status == Status::Destroyed) return;
  OnRemove();
  engine::Scene& scene = GetScene();
  if (status == Status::Exploding) {
    // The picture stays for SHRINK_TIME, but nothing should collide with it any more.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    scene.Destroy(Object(), SHRINK_TIME);
    DestroyLooks(SHRINK_TIME);
    engine::Tween::Scale(Object(), glm::vec3(0), SHRINK_TIME).SetEase(engine::Ease::OutSine);
  } else {
    scene.Destroy(Object());
    DestroyLooks(0);
    if (isFallingHole && type != Type::Pusher && type != Type::Trace && type != Type::Stone)
      if (ChainOutlet* outlet = ChainOutlet::current) outlet->IncreaseFallingHole(*this);
    if (isFallingHole && !Path().Empty())
      if (ChainTemplates* templates = ChainTemplates::current) templates->ShowSwallow(*this, Path()[Path().Count() - 1]);
  }
  // Listeners run while status still tells how the ball went; Destroyed is set last and makes
  // OnDestroy skip its own unlinking.
  onDestroyed.Invoke(*this);
  status = Status::Destroyed;
}

void Sphere::Explode() {
  if (status == Status::Destroyed) return;
  // Set before MyDestroy, which chooses the shrinking exit by it. That exit delays the object's
  // end, so Location can still be read below.
  status = Status::Exploding;
  MyDestroy();
  ChainTemplates* templates = ChainTemplates::current;
  if (!templates) return;
  const engine::Template* effect = &templates->sphereExplosion;
  // A colour without its own entry uses the common explosion: with four entries, colours 0 to 3
  // have their own and colour 4 does not.
  if (IsNormalKind(type) && ColourOf(type) < static_cast<int>(templates->colourExplosions.size()))
    effect = &templates->colourExplosions[static_cast<std::size_t>(ColourOf(type))];
  if (*effect) GetScene().Instantiate(*effect, Location(), glm::quat(1, 0, 0, 0), nullptr, "SphereExplosion");
}

void Sphere::DestroyLooks(float delay) {
  if (engine::GameObject* s = shadow.Get()) GetScene().Destroy(*s, delay);
  // The ice goes with its ball rather than staying where the ball was last.
  if (engine::GameObject* ice = iceCover.Get()) GetScene().Destroy(*ice, delay);
}

void Sphere::OnDestroy() {
  // The object left the scene without MyDestroy (removed directly, or its chain is
  // going): unlink it and take it off its chain's lists, so nothing points at it.
  if (status == Status::Destroyed) return;
  if (Sphere* f = Follower()) f->leader_.Reset();
  if (Sphere* l = Leader()) l->follower_.Reset();
  DestroyLooks(0);
  status = Status::Destroyed;
  SphereController* chain = controller.Get();
  // A chain that is itself being destroyed is not told, as its lists are going too.
  if (chain && !chain->Object().IsDestroyed()) onDestroyed.Invoke(*this);
}

// ---- looks ----

void Sphere::UpdateShadow() {
  // The shadow is a child of the chain rather than of the ball, so it does not turn with the roll
  // but has to be moved along each frame.
  if (engine::GameObject* s = shadow.Get()) SetWorldPosition(*s, Location() + glm::vec3(SHADOW_OFFSET, -SHADOW_OFFSET, 0));
}

void Sphere::UpdateIceCover() {
  if (engine::GameObject* ice = iceCover.Get()) SetWorldPosition(*ice, Location() - glm::vec3(0, 0, ICE_OFFSET));
}

void Sphere::CalculateRotateAxis() {
  const Waypoints& path = Path();
  const int to = pathIndex + direction_;
  if (pathIndex < 0 || to < 0 || pathIndex >= path.Count() || to >= path.Count()) return;
  // The axis only changes with the segment and the direction.
  if (axisPath_ == &path && axisFrom_ == pathIndex && axisTo_ == to) return;
  axisPath_ = &path;
  axisFrom_ = pathIndex;
  axisTo_ = to;
  const glm::vec3 d = path[to] - path[pathIndex];
  // The segment turned by a quarter and brought to length 1: d = (3, 4) gives (-0.8, 0.6).
  rotateAxis = SafeNormalize(glm::vec3(-d.y, d.x, 0));
}

void Sphere::Spin(float degrees) {
  rollAngle_ += degrees;
  // Keeps the angle small so that adding a frame's turn stays precise: 370 becomes 10 and -365
  // becomes -5.
  if (rollAngle_ >= 360.0f || rollAngle_ <= -360.0f) rollAngle_ = std::fmod(rollAngle_, 360.0f);
  SetWorldAngle(Object(), rollAngle_);
}

void Sphere::UpdateRotation(const glm::vec3& direction, float spin) {
  if (NeverRolls(type)) return;
  rotateAxis = SafeNormalize(glm::vec3(-direction.y, direction.x, 0));
  Spin(engine::Time::deltaTime * -spin);
}

void Sphere::UpdateRotation(float value) {
  if (NeverRolls(type)) return;
  CalculateRotateAxis();
  // The picture turns about the screen's axis, the way it rolls: backwards when the
  // ball moves back.
  Spin(engine::Time::deltaTime * -ROLL_RATE * value * static_cast<float>(direction_));
}

void Sphere::SetAngle(float degrees) {
  rollAngle_ = degrees;
  SetWorldAngle(Object(), degrees);
}

// ---- per-frame hooks ----

void Sphere::Start() {
  SphereController* chain = controller.Get();
  if (IsHeader() && status == Status::Moving && type != Type::Trace && chain) {
    // Set before SetSpeed, so the run enters at ENTRY_SPEED and slides to the default by the
    // chain's endSlowDownTime.
    tweeningTo = chain->defaultSpeed;
    SetSpeed(ENTRY_SPEED);
    Sound::Play(Sound::Others::banhra, 0.5f);
  }
  ChainTemplates* templates = ChainTemplates::current;
  if (!templates) return;
  engine::GameObject* parent = chain ? &chain->Object() : nullptr;
  if ((IsNormalKind(type) || type == Type::MultiColor) && templates->ballShadow) {
    shadow = &GetScene().Instantiate(templates->ballShadow, Location(), glm::quat(1, 0, 0, 0), parent, "Shadow");
    UpdateShadow();
  }
  if (iceLayer != 0 && templates->iceCover) {
    engine::GameObject& ice = GetScene().Instantiate(templates->iceCover, Location(), glm::quat(1, 0, 0, 0), parent, "IceCover");
    iceCover = &ice;
    ShowIceLayers();
    UpdateIceCover();
  }
}

void Sphere::ShowIceLayers() {
  engine::GameObject* ice = iceCover.Get();
  ChainTemplates* templates = ChainTemplates::current;
  if (!ice || !templates || iceLayer <= 0 || templates->iceCoverSprites.empty()) return;
  // Layer 1 shows picture 0, and layers beyond the list show the last one: layer 5 with three
  // pictures gives 2. The test above for zero or less keeps the subtraction from wrapping round.
  const auto picture = std::min<std::size_t>(static_cast<std::size_t>(iceLayer - 1), templates->iceCoverSprites.size() - 1);
  if (auto* renderer = ice->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(templates->iceCoverSprites[picture]);
}

void Sphere::OwnMotion() {
  const float dt = engine::Time::deltaTime;
  // Moving balls are absent here because MyUpdate moves and turns them; a joining ball only spins
  // here, while JoinGlide moves it.
  switch (status) {
    case Status::Preparing:
      UpdateRotation(aimDirection, WAITING_SPIN);
      break;
    case Status::Joining:
      Spin(JOINING_SPIN * dt);
      break;
    case Status::Flying:
      PlaceAt(Location() + flyingDirection * (dt * FLYING_SPEED));
      UpdateRotation(aimDirection, FLYING_SPIN);
      break;
    default:
      break;
  }
}

void Sphere::Update() {
  // The ball moves first, so its shadow and ice are placed by where it stands after this motion.
  OwnMotion();
  if (shadow) UpdateShadow();
  if (iceLayer != 0) UpdateIceCover();
}
