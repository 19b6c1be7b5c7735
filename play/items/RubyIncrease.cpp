#include "play/items/RubyIncrease.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "kit/scenes/Tags.h"
#include "kit/store/CurrencyController.h"
#include "kit/widgets/CurrencyBallance.h"

void RubyIncrease::Start() {
  if (engine::Skeleton* figure = skeletoAnimation.Get()) figure->SetAnimation(0, "idle", true);
}

void RubyIncrease::OnTriggerEnter(engine::GameObject& other) {
  // Opened once: a second ball in its last 0.2 s takes nothing more.
  if (other.CompareTag(Tags::BALL) && !opened_) {
    opened_ = true;
    flag = !flag;
    x = engine::Random::Range(1, 5);
    CurrencyController::CreditBalance(x);
    if (engine::Skeleton* figure = skeletoAnimation.Get()) figure->SetAnimation(0, "bomb" + std::to_string(x), false);
    GetScene().Destroy(Object(), REMOVE_DELAY);
  }
  if (CurrencyBallance* display = CurrencyBallance::instance.Get()) {
    display->OnBalanceChanged();
    display->UpdateBalance();
  }
}
