/*
 * Pays out rubies when a ball enters the trigger, then removes the box after a short delay. The
 * skeleton animations play only if one is assigned; Dress assigns none and gives the box a sprite
 * instead.
 */
#include "play/items/RubyIncrease.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "kit/scenes/Tags.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/store/CurrencyController.h"
#include "kit/widgets/CurrencyBallance.h"
#include "looks/art/ArtLibrary.h"

void RubyIncrease::Start() {
  if (engine::Skeleton* figure = skeletoAnimation.Get()) figure->SetAnimation(0, "idle", true);
}

void RubyIncrease::OnTriggerEnter(engine::GameObject& other) {
  // Opened once: a second ball in its last 0.2 s takes nothing more.
  if (other.CompareTag(Tags::BALL) && !opened_) {
    opened_ = true;
    flag = !flag;
    // The upper bound is left out, so x is 1 to 4. It also picks the animation: 3 plays "bomb3".
    x = engine::Random::Range(1, 5);
    CurrencyController::CreditBalance(x);
    if (engine::Skeleton* figure = skeletoAnimation.Get()) figure->SetAnimation(0, "bomb" + std::to_string(x), false);
    GetScene().Destroy(Object(), REMOVE_DELAY);
  }
  // Follows the credit, so the refresh comes after the balance has changed; it runs for every
  // object that enters.
  if (CurrencyBallance* display = CurrencyBallance::instance.Get()) {
    display->OnBalanceChanged();
    display->UpdateBalance();
  }
}

void RubyIncrease::Dress(engine::GameObject& box, engine::ArtLibrary* art, bool collider) {
  box.AddComponent<RubyIncrease>();
  if (collider) box.AddComponent<engine::CircleCollider>(RADIUS);
  if (art) box.AddComponent<engine::SpriteRenderer>(art->GetSprite(PICTURE));
}
