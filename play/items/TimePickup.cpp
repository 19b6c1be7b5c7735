#include "play/items/TimePickup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "kit/scenes/Tags.h"
#include "looks/art/ArtLibrary.h"

namespace {

constexpr float BLINK_RATE = 6;  // blinks per second near the end

}  // namespace

void TimePickup::Start() {
  bornAt_ = engine::Time::time;
  GetScene().Destroy(Object(), LIFE);
}

void TimePickup::Update() {
  engine::Drawable* drawn = look.Get();
  if (!drawn) return;
  // Blinking out near the end of its life: every other sixth of a second it is not drawn.
  const float age = static_cast<float>(engine::Time::time - bornAt_);
  drawn->visible = !(age > LIFE - BLINK_SECONDS && std::fmod(age * BLINK_RATE, 1.0f) < 0.5f);
}

engine::Template TimePickup::Template(engine::ArtLibrary* art, bool collider) {
  return [art, collider](engine::GameObject& o) {
    o.SetName("BallTime");
    o.SetTag(Tags::TIME_PICKUP);
    auto& pickup = o.AddComponent<TimePickup>();
    if (art) pickup.look = &art->AddToken(o, engine::TokenKind::Time);
    if (collider) o.AddComponent<engine::CircleCollider>(RADIUS);
  };
}
