/*
 * Draws the frame first and the fill over it, both placed at the object's position and sized by
 * its x scale alone; without a fill picture the frame stands by itself.
 */
#include "app/gallery/GalleryBar.h"

#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"

namespace app {

void GalleryBar::Draw(engine::Painter& painter) {
  const glm::vec3 p = Object().Position();
  const float scale = Object().LocalScale().x;
  painter.DrawSprite(frame_, engine::Translate2D({p.x, p.y}) * engine::Scale2D(glm::vec2(scale)));
  if (!fillPicture_) return;
  const engine::Rect slot = engine::Rect::FromCenter({p.x, p.y}, fillPicture_.size * scale);
  painter.DrawImageFilled(fillPicture_.image, slot, {engine::FillMethod::Horizontal, fill});
}

}  // namespace app
