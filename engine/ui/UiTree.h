#pragma once
// Walks interface trees the way their canvas draws them, and works out what applies at
// each node: its transform to canvas space, the fades and raycast flags of the groups
// above it, the looks of pressed buttons and the clip of the viewports above it. Drawing, hit testing and the
// rectangle queries all go through here, so they always agree.
//
// A node's transform is its GameObject's local position, z rotation and x/y scale, in UI
// units (the root canvas object's own transform is left out: it does not move what is
// drawn). Entering a node first brings its RectTransform's local position up to date.
#include <functional>
#include <optional>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class GameObject;

struct UiNodeState {
  glm::mat3 toCanvas{1.0f};      // node units to root canvas units, for layout and hits
  glm::mat3 drawToCanvas{1.0f};  // the same with pressed-button scaling, for drawing
  Color tint = Color::White();   // group alphas and button looks at and above the node
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  // root canvas units; nothing outside is drawn or hit

  bool WhollyClipped() const { return clip && (clip->width <= 0 || clip->height <= 0); }
  bool InsideClip(glm::vec2 canvasPoint) const { return !clip || clip->Contains(canvasPoint); }
};

class UiTree {
 public:
  // The topmost canvas at or above `object`; null when it is in no canvas.
  static Canvas* RootCanvasOf(const GameObject& object);
  // The rectangle of a node in its own units: a root canvas's whole rectangle, a
  // RectTransform's rectangle, or an empty one at the origin for a plain object.
  static Rect RectOf(const GameObject& object);
  // The node's own transform relative to its parent.
  static glm::mat3 LocalMatrix(const GameObject& object);
  static UiNodeState Enter(const UiNodeState& parent, GameObject& node);
  // The state of `node`, computed from its root canvas down; empty outside a canvas.
  static std::optional<UiNodeState> StateOf(GameObject& node);

  using Visitor = std::function<void(GameObject& node, const UiNodeState& state)>;
  // Visits `start` and its subtree in drawing order. `above` is the state of start's
  // parent (the default for a root canvas). Skips inactive objects, objects marked for
  // destruction, hidden or disabled nested canvases, wholly clipped subtrees, and the
  // subtrees of canvases below `start` that draw themselves.
  static void Walk(GameObject& start, const UiNodeState& above, const Visitor& visit);

  static glm::vec2 Apply(const glm::mat3& m, glm::vec2 p);
  // The axis-aligned box of `rect` carried through `m`.
  static Rect Bounds(const glm::mat3& m, const Rect& rect);
};

}  // namespace engine
