// Special shots touching a chain ball: the bomb blast, the ghost and time-bomb kills, the
// ultimate that clears three balls at every ball it crosses, the fire that burns one colour
// out of a run, the colour shot that repaints, and the arrow and laser that pierce.
#include <utility>

#include "chain/ChainEffects.h"
#include "chain/ChainOutlet.h"
#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Timer.h"
#include "kit/sound/Sound.h"

namespace {

constexpr float FOLLOWING_EFFECT_LIFE = 3;
constexpr int BOMB_RADIUS = 2, ULTIMATE_RADIUS = 1, COLOR_RADIUS = 2;
constexpr int WHOLE_RUN = 120;  // longer than any run

const engine::Template* Templates(engine::Template ChainTemplates::*effect) {
  const ChainTemplates* templates = ChainTemplates::current;
  return templates ? &(templates->*effect) : nullptr;
}

void Effect(engine::Template ChainTemplates::*effect, Sphere& at, float life, bool following) {
  if (const engine::Template* t = Templates(effect)) ShowEffect(*t, at.Object(), life, following);
}

void Report(const SphereController* chain, SphereKind kind, int removed) {
  if (ChainOutlet* outlet = ChainOutlet::current; outlet && chain) outlet->OnSpecial(chain->index, kind, removed);
}

}  // namespace

void Sphere::EndFlight() {
  GameState::EndFlying(flight);
  flight = 0;
}

void Sphere::ClearIce() {
  iceLayer = 0;
  if (engine::GameObject* cover = iceCover.Get()) GetScene().Destroy(*cover);
  iceCover.Reset();
}

void Sphere::ActBySpecial(Sphere& other) {
  using K = Type;
  if (type == K::Bomb) return BombShot(other);
  if (other.type == K::Ghost) return KillGhostOrTimeBomb(other);
  if (type == K::Thunder) return;  // flies on through chain balls
  if (type == K::Ultimate) return UltimateShot(other);
  if (type == K::Fire) return FireShot(other);
  if (other.type == K::BombTime) return KillGhostOrTimeBomb(other);
  if (type == K::Color) return ColorShot(other);
  Pierce(other);
}

void Sphere::BombShot(Sphere& other) {
  SphereController* chain = other.controller.Get();
  Effect(&ChainTemplates::bombExplosion, other, 0, false);
  // The blast ends the flight a frame later; the shot is gone by then, so it hands it over.
  const int shotFlight = std::exchange(flight, 0);
  MyDestroy();
  if (chain) chain->OnBombTouchSphere(other, shotFlight);
  Sound::Play(Sound::Others::Explosion, 0.5f);
}

void SphereController::OnBombTouchSphere(Sphere& sphere, int flight) {
  ChainTemplates* templates = ChainTemplates::current;
  int marked = 0;
  for (Sphere* s : sphere.GetAroundSpheres(2)) {
    if (s->type == Type::Ghost || s->type == Type::Stone) continue;
    s->willExplode = true;
    ++marked;
    if (s->type == Type::Hidden || s->type == Type::Black) {
      const int k = engine::Random::Range(0, 4);
      if (templates) templates->ShowColour(*s, k);
      ChangeSphereType(*s, NormalKind(k));
    }
  }
  Report(this, Type::Bomb, marked);
  // The ball may be gone by the next frame (in the hole, or hammered): then the flight
  // still ends, and its marked neighbours wait for a later group.
  const engine::Ref<Sphere> touched(&sphere);
  engine::Timer::Schedule(*this, 0, [this, touched, flight] {
    GameState::EndFlying(flight);
    Sphere* s = touched.Get();
    if (s && s->status == Sphere::Status::Moving && s->ListIndex() >= 0) OnListSpheresChanged(*s, 1);
  });
}

void Sphere::UltimateShot(Sphere& other) {
  SphereController* chain = other.controller.Get();
  int removed = 0;
  for (Sphere* s : other.GetAroundSpheres(ULTIMATE_RADIUS)) {
    Effect(&ChainTemplates::colorExplosion, *s, FOLLOWING_EFFECT_LIFE, true);
    s->ClearIce();
    s->MyDestroy();
    ++removed;
  }
  EndFlight();
  if (chain) chain->ArrangeSpheres(true);
  Report(chain, type, removed);
  Sound::Play(Sound::Others::ChangeColor, 0.5f);
}

void Sphere::FireShot(Sphere& other) {
  SphereController* chain = other.controller.Get();
  Effect(&ChainTemplates::colorExplosion, other, 0, false);
  const int shotFlight = std::exchange(flight, 0);
  MyDestroy();
  if (chain) chain->OnFireTouchSphere(other, shotFlight);
}

void SphereController::OnFireTouchSphere(Sphere& sphere, int flight) {
  const Type kind = sphere.type;
  int removed = 0;
  for (Sphere* s : sphere.GetAroundSpheres(WHOLE_RUN)) {
    if (s->type == Type::Ghost || s->type != kind) continue;
    if (s->iceLayer == 0) {
      s->MyDestroy();
      ++removed;
    } else {
      s->BreakIce();
    }
  }
  Report(this, Type::Fire, removed);
  // One task, not one per burnt ball: each would end a flight, and a later shot's with it.
  engine::Timer::Schedule(*this, 0, [this, flight] {
    GameState::EndFlying(flight);
    ArrangeSpheres(true);
  });
}

void Sphere::ColorShot(Sphere& other) {
  SphereController* chain = other.controller.Get();
  MyDestroy();
  ChainTemplates* templates = ChainTemplates::current;
  const int colour = colorIndex;
  for (Sphere* s : other.GetAroundSpheres(COLOR_RADIUS)) {
    // A pusher is the wave's figure, not a ball: it keeps its kind.
    if (s->type == Type::Stone || s->type == Type::Pusher) continue;
    if (templates) templates->ShowColour(*s, colour);
    SphereController::ChangeSphereType(*s, NormalKind(colour));
    Effect(&ChainTemplates::colorExplosion, *s, FOLLOWING_EFFECT_LIFE, true);
  }
  EndFlight();
  if (chain) chain->ArrangeSpheres(false);
  Report(chain, Type::Color, 0);
  Sound::Play(Sound::Others::ChangeColor, 0.5f);
}

void Sphere::Pierce(Sphere& other) {
  SphereController* chain = other.controller.Get();
  other.ClearIce();
  Effect(&ChainTemplates::bombExplosion, other, FOLLOWING_EFFECT_LIFE, true);
  other.MyDestroy();
  EndFlight();
  if (chain) chain->ArrangeSpheres(false);
  Report(chain, type, 1);
  Sound::Play(type == Type::Laser ? Sound::Others::Bomtime : Sound::Others::ChangeColor, 0.5f);
}

void Sphere::KillGhostOrTimeBomb(Sphere& other) {
  SphereController* chain = other.controller.Get();
  const bool ghost = other.type == Type::Ghost;
  Sphere* follower = other.Follower();
  if (follower && follower->type == Type::Pusher && other.ListIndex() == 0) {
    follower->Explode();
    if (ChainOutlet* outlet = ChainOutlet::current) outlet->AddScore(SphereController::CLEARED_WAVE_POINTS);
  }
  --c;
  Effect(ghost ? &ChainTemplates::ghostExplosion : &ChainTemplates::bomtime, other, FOLLOWING_EFFECT_LIFE, false);
  const SphereKind killed = other.type;
  MyDestroy();
  other.MyDestroy();
  Report(chain, killed, 1);
  if (ghost) {
    if (chain) chain->ArrangeSpheres(true);
    EndFlight();
    Sound::Play(Sound::Others::ChangeColor, 0.5f);
  } else {
    EndFlight();
    if (chain) chain->ArrangeSpheres(false);
    Sound::Play(Sound::Others::Bomtime, 0.5f);
  }
}
