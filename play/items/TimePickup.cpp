#include "play/items/TimePickup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "kit/scenes/Tags.h"
#include "looks/art/ArtLibrary.h"

namespace {

constexpr float PULSE_SECONDS = 1.2f;
constexpr float BLINK_RATE = 6;  // blinks per second near the end
constexpr float TWO_PI = 6.2831853f;
const engine::Color GLOW = engine::Color::Rgb(0x4FC3FF, 0.45f);
const engine::Color DISC = engine::Color::Rgb(0x0B2A4A, 0.8f);
const engine::Color RING = engine::Color::Rgb(0xBFEFFF);

}  // namespace

void TimePickup::Start() {
  bornAt_ = engine::Time::time;
  GetScene().Destroy(Object(), LIFE);
}

void TimePickup::Draw(engine::Painter& painter) {
  const float age = static_cast<float>(engine::Time::time - bornAt_);
  // Blinking out near the end of its life: every other sixth of a second it is not drawn.
  if (age > LIFE - BLINK_SECONDS && std::fmod(age * BLINK_RATE, 1.0f) < 0.5f) return;
  const glm::vec3 position = Object().Position();
  const glm::vec2 at{position.x, position.y};
  const float pulse = 0.5f + 0.5f * std::sin(age * TWO_PI / PULSE_SECONDS);
  const engine::Color tint = EffectiveTint();

  const engine::BlendMode previous = painter.Blend();
  painter.SetBlend(engine::BlendMode::Additive);
  painter.FillCircle(at, RADIUS * (1.15f + 0.15f * pulse), GLOW * tint);
  painter.SetBlend(engine::BlendMode::Alpha);
  painter.FillCircle(at, RADIUS, DISC * tint);
  painter.StrokeCircle(at, RADIUS, 0.035f + 0.02f * pulse, RING * tint);
  if (icon) {
    const float size = 0.85f + 0.08f * pulse;
    painter.DrawSprite(icon, engine::Translate2D(at) * engine::Scale2D({size, size}), tint);
  }
  painter.SetBlend(previous);
}

engine::Template TimePickup::Template(engine::ArtLibrary* art, bool collider) {
  return [art, collider](engine::GameObject& o) {
    o.SetName("BallTime");
    o.SetTag(Tags::TIME_PICKUP);
    auto& pickup = o.AddComponent<TimePickup>();
    if (art) pickup.icon = art->GetSprite("icon/booster/5");
    if (collider) o.AddComponent<engine::CircleCollider>(RADIUS);
  };
}
