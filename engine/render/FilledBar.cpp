/*
 * Draws the frame first and the fill over it, reading position, scale and tint afresh at each
 * draw.
 */
#include "engine/render/FilledBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"

namespace engine {

void FilledBar::Draw(Painter& painter) {
  const glm::vec3 p = Object().Position();
  const glm::vec3 lossy = Object().LossyScale();
  const glm::vec2 size = glm::vec2(lossy.x, lossy.y) * scale;
  const Color tint = EffectiveTint();
  if (frame_) painter.DrawSprite(frame_, Translate2D({p.x, p.y}) * Scale2D(size), tint);
  if (!fill_) return;
  // The slot is the full bar's size; only the fraction passed below changes with `fillAmount`.
  const Rect slot = Rect::FromCenter({p.x, p.y}, fill_.size * size);
  painter.DrawImageFilled(fill_.image, slot, {FillMethod::Horizontal, std::clamp(fillAmount, 0.0f, 1.0f)}, tint);
}

}  // namespace engine
