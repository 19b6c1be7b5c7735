/*
 * Holds references to a scene's canvases and filters and sorts them afresh on every Layers call,
 * so a change of visibility, order or parent needs no notice.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// A layer below a hidden or disabled canvas is hidden with it.
bool HiddenByAncestor(const Canvas& canvas) {
  // Starts at the parent because Layers tests the canvas's own flags.
  for (const GameObject* o = canvas.Object().Parent(); o != nullptr; o = o->Parent())
    for (const Canvas* above : o->GetComponents<Canvas>())
      if (!above->Enabled() || !above->visible) return true;
  return false;
}

}  // namespace

void CanvasRegistry::Add(Canvas& canvas) {
  // Adding a canvas twice would list its layer twice.
  for (const auto& known : canvases_)
    if (known == &canvas) return;
  canvases_.emplace_back(canvas);
}

void CanvasRegistry::Remove(const Canvas& canvas) {
  // References that have gone empty are swept out along the way.
  std::erase_if(canvases_, [&](const Ref<Canvas>& known) { return !known || known.Get() == &canvas; });
}

std::vector<Canvas*> CanvasRegistry::Layers() const {
  std::vector<Canvas*> layers;
  for (const auto& ref : canvases_) {
    Canvas* canvas = ref.Get();
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->visible || canvas->Object().IsDestroyed()) continue;
    if (!canvas->DrawsItself() || HiddenByAncestor(*canvas)) continue;
    layers.push_back(canvas);
  }
  // Stable, so canvases that DrawsBefore cannot separate, such as two on one object with equal
  // sortingOrder, keep the order they were added in.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Canvas* a, const Canvas* b) { return Canvas::DrawsBefore(*a, *b); });
  return layers;
}

}  // namespace engine
