#pragma once
// A picture or a plain colour filling its rectangle.
//
//   sprite          its image and region; no image draws a plain rectangle in `tint`
//   preserveAspect  fits the sprite's proportions inside the rectangle, centred
//   cornerRadius    rounds a plain rectangle's corners (UI units)
//   filled          shows part of it, as bars and gauges do: fillAmount (0 to 1) of the
//                   rectangle from the left, the bottom or the top clockwise (fillMethod),
//                   or from the other side / counter-clockwise with fillReverse.
//                   A radial fill maps the sprite's whole image (use whole-image sprites
//                   for radial gauges); horizontal and vertical fills honour its region.
// Hit tests use the whole rectangle, whatever is drawn.
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class UiImage : public UiGraphic {
 public:
  Sprite sprite;
  bool preserveAspect = false;
  float cornerRadius = 0;
  bool filled = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool fillReverse = false;

  // Where the picture goes within the rectangle (after preserveAspect).
  Rect DrawnRect() const;
  void Draw(Painter& painter) override;
};

}  // namespace engine
