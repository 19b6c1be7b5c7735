#pragma once
// Anything the scene draws. World drawables are drawn by the scene renderer through the
// camera, farther first: larger world z first (smaller z is nearer the viewer), then by
// sortingOrder, then in creation order. Interface graphics are drawn by their canvas
// instead and say so through DrawnByCanvas(). A drawable that lays itself out in output
// pixels (a screen canvas) says so through ScreenSpace(); those are drawn after the whole
// world, in creation order, with the painter's transform at identity (pixels).
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Painter.h"

namespace engine {

class Drawable : public Component {
 public:
  // The painter's transform maps world units to output pixels (or is identity for a
  // ScreenSpace drawable).
  virtual void Draw(Painter& painter) = 0;
  virtual bool DrawnByCanvas() const { return false; }
  virtual bool ScreenSpace() const { return false; }

  int sortingOrder = 0;
  bool visible = true;
  // The drawable's own colour and alpha.
  Color tint = Color::White();
  // Set by animators (fades, flashes); multiplies `tint`.
  Color animatedTint = Color::White();
  Color EffectiveTint() const { return tint * animatedTint; }
};

}  // namespace engine
