/*
 * Picks the drawables of a scene that are to be shown, orders them and draws them through a
 * Painter. CollectInto splits them into world and screen lists, which Collect returns and Draw
 * paints. World drawables come first, under the camera's transform, and screen-space ones follow
 * on top.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

void SceneRenderer::CollectInto(const Scene& scene, std::vector<Entry>& world, std::vector<Drawable*>& screen) {
  world.clear();
  screen.clear();
  for (GameObject* object : scene.Objects()) {
    if (object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
    const auto& components = object->Components();
    for (std::size_t slot = 0; slot < components.size(); ++slot) {
      auto* drawable = dynamic_cast<Drawable*>(components[slot].get());
      if (!drawable || !drawable->Enabled() || !drawable->visible || drawable->DrawnByCanvas()) continue;
      if (drawable->ScreenSpace())
        screen.push_back(drawable);
      else
        world.push_back({drawable, object->Position().z, object->Id(), slot});
    }
  }
  // Larger z is drawn first, so smaller z ends up in front; at equal z a higher sortingOrder does.
  // Object id and component slot settle the remaining ties, because std::sort does not keep equal
  // entries in order and they could otherwise swap between frames.
  std::sort(world.begin(), world.end(), [](const Entry& a, const Entry& b) {
    if (a.z != b.z) return a.z > b.z;
    if (a.drawable->sortingOrder != b.drawable->sortingOrder) return a.drawable->sortingOrder < b.drawable->sortingOrder;
    if (a.object != b.object) return a.object < b.object;
    return a.slot < b.slot;
  });
  // Canvases layer by sortingOrder, the same order in which the pointer reaches them.
  std::stable_sort(screen.begin(), screen.end(),
                   [](const Drawable* a, const Drawable* b) { return a->sortingOrder < b->sortingOrder; });
}

SceneRenderer::DrawLists SceneRenderer::Collect(const Scene& scene) {
  std::vector<Entry> world;
  DrawLists lists;
  CollectInto(scene, world, lists.screen);
  for (const Entry& e : world) lists.world.push_back(e.drawable);
  return lists;
}

void SceneRenderer::Draw(const Scene& scene, const OrthoView& view, Painter& painter) {
  CollectInto(scene, world_, screen_);
  // The caller's blend mode is put back after each drawable, so one that sets its own does not
  // affect the next.
  const BlendMode blend = painter.Blend();
  painter.PushTransform(view.WorldToPixel(painter.Target().OutputSize()));
  for (const Entry& e : world_) {
    e.drawable->Draw(painter);
    painter.SetBlend(blend);
  }
  // Screen-space drawables work under the transform the caller had set, so the camera's must be
  // gone before they draw.
  painter.PopTransform();
  for (Drawable* drawable : screen_) {
    drawable->Draw(painter);
    painter.SetBlend(blend);
    // A canvas clips its scroll views; the next one starts unclipped.
    painter.Target().SetClip(std::nullopt);
  }
}

}  // namespace engine
