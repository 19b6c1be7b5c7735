// What a ball does when another collider enters or leaves its trigger: a shot touching a
// chain ball is inserted beside it, a gliding ball links to the runs it meets, a lead
// ball merges with the run ahead (or hands over the pusher it meets), and a shot ends on
// the pickups and obstacles it hits.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "chain/ChainOutlet.h"
#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "kit/scenes/Tags.h"
#include "kit/sound/Sound.h"

namespace {

// The angle between two directions in degrees, 0 to 180; 0 when either has no length.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la == 0 || lb == 0) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}

// Special shots, and shots at ghost and time-bomb balls, act by effects of their own
// instead of being inserted. The first that applies, in this order: a bomb shot, a ghost
// ball, a thunder shot (it flies on through chain balls), an ultimate, a fire shot, a
// time-bomb ball, a colour shot, an arrow, a laser (SpecialBalls.cpp).
bool ActsByEffect(SphereKind shot, SphereKind touched) {
  using K = SphereKind;
  return shot == K::Bomb || touched == K::Ghost || shot == K::Thunder || shot == K::Ultimate || shot == K::Fire ||
         touched == K::BombTime || shot == K::Color || shot == K::Arrow || shot == K::Laser;
}

void DestroyShadow(Sphere& shot) {
  if (engine::GameObject* s = shot.shadow.Get()) shot.GetScene().Destroy(*s);
}

}  // namespace

void Sphere::OnTriggerEnter(engine::GameObject& other) { OnContactEnter(other); }

void Sphere::OnTriggerExit(engine::GameObject& other) { OnContactExit(other); }

void Sphere::OnContactEnter(engine::GameObject& other) {
  if (other.CompareTag(Tags::BALL)) {
    Sphere* ball = other.GetComponent<Sphere>();
    if (!ball) return;
    switch (status) {
      case Status::Moving: MergeRun(*ball); break;
      case Status::Flying: ShotTouchesChainBall(*ball); break;
      case Status::Joining: CaptureNeighbour(*ball); break;
      default: break;
    }
    return;
  }
  if (OnEffectContact(other)) return;
  // A shot ends on pickups, boss shots and obstacles.
  if (status != Status::Flying) return;
  for (const char* tag : SHOT_ENDERS)
    if (other.CompareTag(tag)) return EndShotOn(other);
}

void Sphere::OnContactExit(engine::GameObject& other) {
  if (!other.CompareTag(Tags::BALL) || status != Status::Flying) return;
  const Sphere* ball = other.GetComponent<Sphere>();
  if (ball && ball->type == Type::Pusher) touchedPusher.Reset();
}

// ---- a shot touches a chain ball ----

void Sphere::ShotTouchesChainBall(Sphere& other) {
  if (other.status != Status::Moving) return;
  controller = other.controller;
  if (other.iceLayer != 0) other.BreakIce();
  if (other.type == Type::Pusher) {
    touchedPusher = &other;  // the shot flies on through the pusher figure
    return;
  }
  if (ActsByEffect(type, other.type)) return ActBySpecial(other);
  InsertShot(other);
}

void Sphere::InsertShot(Sphere& other) {
  SphereController* chain = controller.Get();
  if (!chain) return;
  Sound::Play(Sound::Others::Hit, 0.5f);
  EndFlight();
  BeginJoining();

  int ignored = 0;
  std::optional<glm::vec3> front = GetPosition(other, +1, SPACING, ignored);
  std::optional<glm::vec3> back = GetPosition(other, -1, SPACING, ignored);
  const glm::vec3 at = other.Location();
  if (!front || !back) {
    // Too near an end of the path for a slot along it: slots along the ball's heading.
    const glm::vec3 d = SafeNormalize(other.Destination() - at);
    front = at + SPACING * d;
    back = at - SPACING * d;
  }
  const glm::vec3 here = Location();
  const float dF = SquaredDistance(here, *front), dB = SquaredDistance(here, *back);
  const float aF = AngleBetween(flyingDirection, *front - here), aB = AngleBetween(flyingDirection, *back - here);
  // The nearer slot wins, unless the distances are within a factor of 1.5 and the other
  // slot lies clearly more in the line of flight. Equal distances count the back as nearer.
  const bool takeFront = dF < dB ? !(dF > dB / 1.5f && aB < aF / 1.5f) : (dB > dF / 1.5f && aF < aB / 1.5f);

  int index = other.ListIndex();
  if (takeFront) {
    jointLeader = other.Leader();
    jointFollower = &other;
  } else {
    jointLeader = &other;
    jointFollower = other.Follower();
    ++index;
  }
  chain->Insert(*this, index);
  PushHeadToJoin();
  beginJointTime = engine::Time::time;
  if (!jointLeader && touchedPusher) pendingReplacingPusher = true;
  if (ChainOutlet* outlet = ChainOutlet::current) outlet->OnInsert(chain->index, index, type);
}

void Sphere::PushHeadToJoin() {
  Sphere* lead = jointLeader.Get();
  if (!lead) return;
  Sphere* head = GetHead(lead);
  speedBeforePushing = head->speed;
  head->SetSpeedAtOnce(head->speed + PUSH_SPEED);
  head->pushing = true;
  lead->OnCut();
}

// ---- a gliding ball meets its neighbours ----

void Sphere::CaptureNeighbour(Sphere& other) {
  if (jointLeader && jointFollower) return;
  const int i = ListIndex();
  if (!jointLeader && &other == GetNext(i)) {
    if (other.type == Type::Pusher) {
      pendingReplacingPusher = true;
    } else {
      jointLeader = &other;
      PushHeadToJoin();
    }
    return;
  }
  if (!jointFollower && &other == GetPrevious(i)) jointFollower = &other;
}

// ---- a lead ball meets the run ahead ----

void Sphere::MergeRun(Sphere& other) {
  if (!IsHeader() || other.status != Status::Moving || &other != GetNext()) return;
  const bool reversing = other.Direction() != Direction();
  if (other.type == Type::Pusher) {
    BeginReplacingPusher(&other);
    return;
  }
  if (replacingPusher && !pushing) {
    replacingPusher = false;
    GameState::EndReplacingPusher();
    pendingEndReplacingPusher = false;
    SetSpeed(speed - REPLACE_SPEED);
  }
  // The run ahead takes over this run's motion, and the lead ball's flags move to the front.
  for (Sphere* s = &other; s; s = s->Leader()) {
    s->tweeningTo = tweeningTo;
    s->SetDirection(Direction());
    if (s->IsHeader()) {
      if (replacingPusher && pushing) {
        replacingPusher = false;
        s->pendingEndReplacingPusher = true;
      }
      if (pendingEndReplacingPusher) s->pendingEndReplacingPusher = true;
      if (pushing) {
        pushing = false;
        s->pushing = true;
      }
      s->SetSpeed(speed);
    } else {
      s->SetSpeedAtOnce(speed);
    }
  }
  SetLeader(&other);

  SphereController* chain = controller.Get();
  if (!chain) return;
  if (ChainOutlet* outlet = ChainOutlet::current) outlet->OnMerge(chain->index, reversing);
  if (!reversing) return;
  // The seam is checked on the next frame. The task belongs to the chain, so a reversal
  // always ends even when this ball is gone by then (only the check needs the ball).
  const engine::Ref<Sphere> seam(this);
  engine::Timer::Schedule(*chain, 0, [chain, seam] {
    GameState::EndReversing();
    if (Sphere* s = seam.Get(); s && s->status == Status::Moving) chain->OnListSpheresChanged(*s, 3);
  });
}

// ---- a shot ends on something that is not a chain ball ----

void Sphere::EndShotOn(engine::GameObject& other) {
  EndFlight();
  engine::Scene& scene = GetScene();
  DestroyShadow(*this);
  if (other.CompareTag(Tags::BOMB_ITEM)) {
    if (ChainOutlet* outlet = ChainOutlet::current) outlet->CreateThunder();
    scene.Destroy(other);
  } else if (other.CompareTag(Tags::TIME_PICKUP)) {
    scene.Destroy(other);
    x = engine::Random::Range(1, 5);
    if (ChainOutlet* outlet = ChainOutlet::current) outlet->AddCountdownTime(x, Location());
  } else if (other.CompareTag(Tags::CANNON_BLOCKER)) {
    scene.Destroy(other);
  } else if (other.CompareTag(Tags::OBSTACLE) || other.CompareTag(Tags::BREAKABLE)) {
    const bool obstacle = other.CompareTag(Tags::OBSTACLE);
    if (obstacle) other.SetActive(false);
    if (const ChainTemplates* templates = ChainTemplates::current; templates && templates->bombExplosion) {
      engine::GameObject& blast = scene.Instantiate(templates->bombExplosion, other.Position() - glm::vec3(0, 0, 1),
                                                    glm::quat(1, 0, 0, 0), nullptr, "BombExplosion");
      if (obstacle) scene.Destroy(blast, 2);
    }
    Sound::Play(Sound::Others::Explosion, 0.5f);
    scene.Destroy(other);
  }
  Explode();
  // The item does its task once the shot is spent on it (told from here, so the task
  // never depends on which side of the contact hears of it first).
  if (other.CompareTag(Tags::ITEM))
    if (ChainOutlet* outlet = ChainOutlet::current) outlet->OnShotHitsItem(other, *this);
}

void SphereController::Insert(Sphere& sphere, int index) {
  const int at = std::clamp(index, 0, static_cast<int>(spheres.size()));
  spheres.insert(spheres.begin() + at, engine::Ref<Sphere>(&sphere));
  if (IsNormalKind(sphere.type))
    Add2ListTypes(sphere.type);
  else if (sphere.type == Type::MultiColor)
    listMultiColors.emplace_back(&sphere);
  sphere.onDestroyed.Subscribe(*this, [this](Sphere& gone) { OnSphereDestroyed(gone); });
}
