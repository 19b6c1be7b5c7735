// Boss shots and scene objects that change the chain balls they touch, by their tags:
// "Bullet" and "thunder" freeze (or thicken the ice), "xoabang" thaws, "thunder1" to
// "thunder4" darken or hide, "thunder5" recolours, "bua" smashes. A shot touching a fuse
// ("Fire") blows it up and flies on. A row that acts on a chain ball also ends the flight of
// the shot in the air, if there is one: the touched ball has no flight of its own.
#include <string_view>

#include "chain/ChainEffects.h"
#include "chain/ChainOutlet.h"
#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "chain/UltimateIceBoom.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "kit/scenes/Tags.h"
#include "kit/sound/Sound.h"

namespace {

constexpr int MAX_ICE = 4;
constexpr float SHORT_EFFECT = 1, FOLLOWING_EFFECT = 3;
constexpr float FUSE_BLAST_LIFE = 1;

void Burst(Sphere& at, float life, bool following) {
  if (const ChainTemplates* templates = ChainTemplates::current)
    ShowEffect(templates->colorExplosion, at.Object(), life, following);
}

void Look(Sphere& sphere, int look) {
  if (ChainTemplates* templates = ChainTemplates::current) templates->ShowColour(sphere, look);
}

// Darkening and hiding leave out the balls that are already awkward, and the pusher.
bool Changeable(SphereKind kind) {
  using K = SphereKind;
  return kind != K::Pusher && kind != K::Hidden && kind != K::Black && kind != K::Ghost && kind != K::Stone;
}

}  // namespace

bool Sphere::OnEffectContact(engine::GameObject& other) {
  const std::string_view tag = other.Tag();
  if (tag == Tags::ICE_BOMB_FUSE) {
    if (status != Status::Flying || type == Type::Ghost || type == Type::Stone) return false;
    FireContact(other);
    return true;
  }
  if (status != Status::Moving) return false;
  const bool iceable = type != Type::Ghost && type != Type::Stone;
  if (tag == Tags::FREEZING_SHOT || tag == Tags::FREEZE_THUNDER) {
    if (!iceable) return false;
    if (iceLayer < MAX_ICE) Freeze();
    return true;
  }
  if (tag == Tags::THAWER) {
    if (!iceable || iceLayer == 0) return false;
    Thaw();
    return true;
  }
  if (tag == Tags::DARKEN_THUNDER || tag == Tags::HIDE_THUNDER || tag == Tags::SHADE_THUNDER ||
      tag == Tags::MAYBE_SHADE_THUNDER) {
    if (!Changeable(type)) return false;
    int change = 1;
    if (tag == Tags::MAYBE_SHADE_THUNDER) change = y = engine::Random::Range(0, 2);
    if (tag == Tags::DARKEN_THUNDER) {
      Darken();
    } else if (tag == Tags::HIDE_THUNDER) {
      Hide();
    } else if (change == 1) {
      x = engine::Random::Range(0, 2) == 0 ? ChainTemplates::BLACK_LOOK : ChainTemplates::HIDDEN_LOOK;
      if (x == ChainTemplates::BLACK_LOOK)
        Darken();
      else
        Hide();
    }
    Burst(*this, FOLLOWING_EFFECT, true);
    GameState::EndFlying();
    Sound::Play(Sound::Others::ChangeColor, 0.5f);
    return true;
  }
  if (tag == Tags::RECOLOUR_THUNDER) {
    if (type == Type::Pusher || type == Type::Ghost || type == Type::Stone) return false;
    Recolour();
    return true;
  }
  if (tag == Tags::HAMMER) {
    if (type == Type::Pusher || type == Type::Stone) return false;
    Smash();
    return true;
  }
  return false;
}

void Sphere::Freeze() {
  ++iceLayer;
  ChainTemplates* templates = ChainTemplates::current;
  if (templates && templates->iceCover && !iceCover) {
    SphereController* chain = controller.Get();
    iceCover = &GetScene().Instantiate(templates->iceCover, Location(), glm::quat(1, 0, 0, 0),
                                       chain ? &chain->Object() : nullptr, "IceCover");
  }
  ShowIceLayers();
  UpdateIceCover();
  Burst(*this, SHORT_EFFECT, false);
  // A pusher's figure shows no ice; the layers still count.
  if (type == Type::Pusher) {
    if (engine::GameObject* cover = iceCover.Get()) GetScene().Destroy(*cover);
    iceCover.Reset();
  }
  GameState::EndFlying();
  Sound::Play(Sound::Others::ChangeColor, 0.5f);
}

void Sphere::Thaw() {
  ClearIce();
  Burst(*this, SHORT_EFFECT, false);
  GameState::EndFlying();
}

void Sphere::Darken() {
  Look(*this, ChainTemplates::BLACK_LOOK);
  SphereController::ChangeSphereType(*this, Type::Black);
}

void Sphere::Hide() {
  Look(*this, ChainTemplates::HIDDEN_LOOK);
  SphereController::ChangeSphereType(*this, Type::Hidden);
  hiddenType = NormalKind(SphereController::GetNormalRandom());
  SphereController::Add2ListTypes(hiddenType);
}

void Sphere::Recolour() {
  const int k = engine::Random::Range(0, SphereController::ballColor);
  Look(*this, k);
  SphereController::ChangeSphereType(*this, NormalKind(k));
  Burst(*this, FOLLOWING_EFFECT, true);
  GameState::EndFlying();
  Sound::Play(Sound::Others::ChangeColor, 0.5f);
}

void Sphere::Smash() {
  SphereController* chain = controller.Get();
  ClearIce();
  Burst(*this, SHORT_EFFECT, true);
  MyDestroy();
  GameState::EndFlying();
  if (chain) chain->ArrangeSpheres(true);
  Sound::Play(Sound::Others::ChangeColor, 0.5f);
}

void Sphere::FireContact(engine::GameObject& fire) {
  if (const ChainTemplates* templates = ChainTemplates::current; templates && templates->bombExplosion) {
    engine::GameObject& blast = GetScene().Instantiate(templates->bombExplosion, fire.Position() - glm::vec3(0, 0, 1),
                                                       glm::quat(1, 0, 0, 0), nullptr, "BombExplosion");
    GetScene().Destroy(blast, FUSE_BLAST_LIFE);
  }
  fire.SetActive(false);
  if (UltimateIceBoom* boom = UltimateIceBoom::instance.Get()) boom->PutOut();
  EndFlight();
  Sound::Play(Sound::Others::Explosion, 0.5f);
}
