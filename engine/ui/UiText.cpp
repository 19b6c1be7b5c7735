/*
 * Works with two sizes: the shown height in UI units places the line, while the style's size is
 * recomputed in screen pixels for the picture. PreferredWidth measures with the root canvas's
 * engine, Draw with the painter it is given.
 */
#include "engine/ui/UiText.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {

float UiText::PreferredWidth() const {
  const Canvas* canvas = UiTree::RootCanvasOf(Object());
  TextEngine* engine = canvas ? canvas->TextEngineInUse() : nullptr;
  if (!engine || text.empty() || style.size <= 0 || height <= 0) return 0;
  // The width at style.size is scaled linearly: 200 at size 40 becomes 100 at height 20.
  return engine->Measure(text, style).x * height / style.size;
}

float UiText::FittedHeight(float width) const {
  const float available = GetRect().width;
  if (!autoShrink || width <= available || width <= 0) return height;
  // A height of 24 that measures 300 in a rectangle 200 wide becomes 16. A negative rectangle
  // width gives 0, which Draw skips.
  return height * std::max(0.0f, available) / width;
}

void UiText::Draw(Painter& painter) {
  if (text.empty() || height <= 0 || style.size <= 0 || !painter.Text()) return;
  const Rect rect = GetRect();
  const float shown = autoShrink ? FittedHeight(painter.MeasureText(text, height, style)) : height;
  if (shown <= 0) return;

  // Make the picture at its size on the screen, keeping the style's proportions.
  const glm::mat3& m = painter.Transform();
  // The square root of the area scale, which rotation leaves unchanged: scales of 1 and 4 give 2.
  const float pixelsPerUnit = std::sqrt(std::fabs(m[0][0] * m[1][1] - m[0][1] * m[1][0]));
  TextStyle drawn = style;
  drawn.color = color;
  // Rounded to whole pixels and at least 1: 16 units at 1.5 pixels each give 24, and with a style
  // size of 48 the factor is 0.5.
  drawn.size = std::max(1.0f, std::round(shown * pixelsPerUnit));
  const float factor = drawn.size / style.size;
  drawn.outline *= factor;
  drawn.shadowOffset *= factor;

  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 at = rect.Center();
  if (alignH == TextAlignH::Left) {
    anchor.x = 0;
    at.x = rect.x;
  } else if (alignH == TextAlignH::Right) {
    anchor.x = 1;
    at.x = rect.x + rect.width;
  }
  // The painter's anchor y runs from the top of the line (0) to its bottom (1).
  if (alignV == TextAlignV::Top) {
    anchor.y = 0;
    at.y = rect.y + rect.height;
  } else if (alignV == TextAlignV::Bottom) {
    anchor.y = 1;
    at.y = rect.y;
  }
  painter.PushTint(EffectiveTint());
  painter.DrawText(text, at, shown, drawn, anchor);
  painter.PopTint();
}

}  // namespace engine
