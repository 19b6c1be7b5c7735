/*
 * Collects hits by walking each canvas layer with UiTree, so drawing order decides what lies on
 * top. The screen point is turned into root canvas units once per layer, then into each node's own
 * units through the inverse of its matrix. RaycastAll joins the lists of the layers, while Raycast
 * stops at the first layer with a hit.
 */
#include "engine/ui/UiHitTest.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// The hits of one layer, topmost (drawn last) first.
std::vector<UiHit> HitsInLayer(Canvas& canvas, glm::vec2 screenPoint) {
  std::vector<UiHit> hits;
  UiNodeState above;
  // A nested layer is still subject to the groups, clips and transforms of its ancestors, so its
  // walk starts from its parent's state. A root starts from the default state.
  if (!canvas.IsRoot()) {
    const auto state = UiTree::StateOf(*canvas.Object().Parent());
    if (!state) return hits;
    above = *state;
  }
  const glm::vec2 canvasPoint = canvas.Root().ScreenToCanvas(screenPoint);
  UiTree::Walk(canvas.Object(), above, [&](GameObject& node, const UiNodeState& state) {
    if (!state.blocksRaycasts || !state.InsideClip(canvasPoint)) return;
    // A node scaled flat has no usable inverse: a scale of (0, 1) gives a determinant of 0.
    if (std::fabs(glm::determinant(state.toCanvas)) < 1e-12f) return;
    const glm::vec2 local = UiTree::Apply(glm::inverse(state.toCanvas), canvasPoint);
    for (UiGraphic* graphic : node.GetComponents<UiGraphic>())
      if (graphic->raycastTarget && graphic->visible && graphic->Enabled() && graphic->HitsLocalPoint(local))
        hits.push_back({graphic, &canvas, local});
  });
  // The walk runs in drawing order, so the last graphic found is the topmost.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

std::vector<Canvas*> LayersOf(Scene& scene) {
  const CanvasRegistry* registry = scene.FindSystem<CanvasRegistry>();
  return registry ? registry->Layers() : std::vector<Canvas*>{};
}

}  // namespace

GameObject& UiHit::Object() const { return graphic->Object(); }

std::vector<UiHit> UiHitTest::RaycastAll(Scene& scene, glm::vec2 screenPoint) {
  std::vector<UiHit> hits;
  const std::vector<Canvas*> layers = LayersOf(scene);
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    const auto found = HitsInLayer(**layer, screenPoint);
    hits.insert(hits.end(), found.begin(), found.end());
  }
  return hits;
}

std::optional<UiHit> UiHitTest::Raycast(Scene& scene, glm::vec2 screenPoint) {
  const std::vector<Canvas*> layers = LayersOf(scene);
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    const auto found = HitsInLayer(**layer, screenPoint);
    if (!found.empty()) return found.front();
  }
  return std::nullopt;
}

bool UiHitTest::IsPointerOverUI(Scene& scene, glm::vec2 screenPoint) {
  return Raycast(scene, screenPoint).has_value();
}

}  // namespace engine
