#pragma once
// Which interface graphics lie under a screen point.
//
// Every canvas layer of the scene is searched, topmost first (see Canvas for the order);
// within a layer the graphic drawn last wins. A graphic counts when it is a raycast
// target, visible, enabled, on an active object not marked for destruction, not below a
// UiGroup that blocks no raycasts, inside every clip above it, and its rectangle
// contains the point (edges included).
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class GameObject;
class Scene;
class UiGraphic;

struct UiHit {
  UiGraphic* graphic = nullptr;
  Canvas* layer = nullptr;       // the canvas layer it was found in
  glm::vec2 localPoint{0, 0};    // the point in the graphic's own units
  GameObject& Object() const;
};

class UiHitTest {
 public:
  // Every hit, topmost first. The pointers are valid until objects leave the scene.
  static std::vector<UiHit> RaycastAll(Scene& scene, glm::vec2 screenPoint);
  static std::optional<UiHit> Raycast(Scene& scene, glm::vec2 screenPoint);
  // True when any interface graphic catches the point (the shooter asks before a shot).
  static bool IsPointerOverUI(Scene& scene, glm::vec2 screenPoint);
};

}  // namespace engine
