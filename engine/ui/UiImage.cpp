/*
 * Draws a sprite or a plain colour into the rectangle that DrawnRect gives. Straight fills cut the
 * rectangle and the texture region by the same fraction, so the picture is uncovered rather than
 * squeezed. Radial fills are left to the painter.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace engine {

Rect UiImage::DrawnRect() const {
  const Rect rect = GetRect();
  if (!preserveAspect || !sprite.image || sprite.image->Empty()) return rect;
  const float w = sprite.image->Width() * sprite.uv.width, h = sprite.image->Height() * sprite.uv.height;
  if (w <= 0 || h <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // The smaller ratio makes both sides fit: a 200 by 100 region in a 100 by 100 rectangle gives
  // min(0.5, 1), so it is drawn 100 by 50.
  const float scale = std::min(rect.width / w, rect.height / h);
  return Rect::FromCenter(rect.Center(), {w * scale, h * scale});
}

void UiImage::Draw(Painter& painter) {
  const Color color = EffectiveTint();
  const Rect rect = DrawnRect();
  if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
  const ImagePtr& image = sprite.image;
  if (!filled) {
    if (image)
      painter.DrawImage(image, rect, color, sprite.uv);
    else if (cornerRadius > 0)
      painter.FillRoundedRect(rect, cornerRadius, color);
    else
      painter.FillRect(rect, color);
    return;
  }
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  const Rect& uv = sprite.uv;
  if (fillMethod == FillMethod::Horizontal) {
    // With a width of 100, an amount of 0.25 and fillReverse, w is 25, x lies 75 from the left
    // edge and u starts at 0.75 of the region.
    const float w = rect.width * amount;
    const float x = fillReverse ? rect.x + rect.width - w : rect.x;
    const float u = fillReverse ? uv.x + uv.width * (1 - amount) : uv.x;
    painter.DrawImage(image, {x, rect.y, w, rect.height}, color, {u, uv.y, uv.width * amount, uv.height});
    return;
  }
  if (fillMethod == FillMethod::Vertical) {
    const float h = rect.height * amount;
    const float y = fillReverse ? rect.y + rect.height - h : rect.y;
    // Texture rows run downwards while local y runs upwards.
    const float v = fillReverse ? uv.y : uv.y + uv.height * (1 - amount);
    painter.DrawImage(image, {rect.x, y, rect.width, h}, color, {uv.x, v, uv.width, uv.height * amount});
    return;
  }
  painter.DrawImageFilled(image, rect, {fillMethod, amount, fillReverse}, color);
}

}  // namespace engine
