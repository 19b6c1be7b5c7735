#pragma once
// Something a canvas draws, in its RectTransform's rectangle (an object without one has
// an empty rectangle and shows and catches nothing). Its colour is Drawable::tint,
// multiplied by animatedTint and by the groups above it.
#include <glm/vec2.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Rect.h"

namespace engine {

class UiGraphic : public Drawable {
 public:
  // Catches the pointer (hit tests, IsPointerOverUI, presses).
  bool raycastTarget = true;

  bool DrawnByCanvas() const override { return true; }
  // The rectangle in the graphic's own units (the painter's local units in Draw).
  Rect GetRect() const;
  // Whether a point in local units hits the graphic: inside its rectangle, edges included.
  virtual bool HitsLocalPoint(glm::vec2 point) const { return GetRect().Contains(point); }
};

}  // namespace engine
