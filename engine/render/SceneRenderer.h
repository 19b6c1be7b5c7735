#pragma once
// Draws a scene onto a painter.
//
// Which drawables: those whose component is enabled on an active object that is not
// marked for destruction, with `visible` set, and not DrawnByCanvas() (their canvas
// draws them).
//
// Order: first the world drawables through the camera, farther first:
//   1. larger world z first (smaller z is nearer the viewer, so it is drawn later),
//   2. then smaller sortingOrder first,
//   3. then creation order: the object's Id(), then the component's place on its object.
// Then the ScreenSpace() drawables (screen canvases), by sortingOrder and then creation order, with the
// painter's own transform (identity for a fresh painter: output pixels).
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/OrthoView.h"
#include "engine/render/Painter.h"

namespace engine {

class Scene;

class SceneRenderer {
 public:
  struct DrawLists {
    std::vector<Drawable*> world;
    std::vector<Drawable*> screen;
  };

  // The drawables of the next Draw, in drawing order.
  static DrawLists Collect(const Scene& scene);
  // Draws the world through `view` on an output of the painter's target size.
  void Draw(const Scene& scene, const OrthoView& view, Painter& painter);

 private:
  struct Entry {
    Drawable* drawable;
    float z;
    std::uint64_t object;
    std::size_t slot;
  };
  static void CollectInto(const Scene& scene, std::vector<Entry>& world, std::vector<Drawable*>& screen);
  // Reused between frames so drawing does not allocate once the lists have grown.
  std::vector<Entry> world_;
  std::vector<Drawable*> screen_;
};

}  // namespace engine
