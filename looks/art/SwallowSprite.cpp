#include "looks/art/SwallowSprite.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Time.h"

namespace engine {

void SwallowSprite::Start() { startedAt_ = Time::time; }

SwallowSprite::Frame SwallowSprite::At(float t) const {
  const float u = std::clamp(t / LENGTH, 0.0f, 1.0f);
  // Pulled in ever faster, as down a drain.
  const float pull = u * u;
  return {glm::mix(from_, to_, std::min(1.0f, u * 1.6f)), scale_ * (1 - pull), 360 * TURNS * pull, 1 - 0.6f * u};
}

void SwallowSprite::Draw(Painter& painter) {
  if (!look_.body) return;
  const Frame f = At(static_cast<float>(Time::time - startedAt_));
  if (f.scale <= 0) return;
  const glm::mat3 placed = Translate2D(f.position) * Scale2D(glm::vec2(f.scale));
  const glm::mat3 turned = Translate2D(f.position) * Rotate2D(glm::radians(-f.degrees)) * Scale2D(glm::vec2(f.scale));
  const Color tint = EffectiveTint() * Color(f.light, f.light, f.light, 1);
  // The body and its mark turn (so the spin shows on every kind); the light stays top left.
  painter.DrawSprite(look_.body, turned, tint);
  if (look_.gloss) painter.DrawSprite(look_.gloss, placed, Color(f.light, f.light, f.light, tint.a * look_.glossAlpha));
  if (look_.mark) painter.DrawSprite(look_.mark, turned, tint);
}

}  // namespace engine
