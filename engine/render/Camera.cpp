/*
 * Answers each conversion through an OrthoView built on the spot from the object's position and
 * `orthographicSize`. Nothing is cached, so moving the camera or changing its size shows in the
 * next call. The overloads without an output size depend on `Screen::Size()` being current.
 */
#include "engine/render/Camera.h"

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"

namespace engine {

OrthoView Camera::View() const {
  const glm::vec3 p = Object().Position();
  return {{p.x, p.y}, orthographicSize};
}

glm::vec2 Camera::WorldToScreen(const glm::vec2& world, glm::ivec2 output) const {
  return View().WorldToScreen(world, output);
}

glm::vec2 Camera::ScreenToWorld(const glm::vec2& screen, glm::ivec2 output) const {
  return View().ScreenToWorld(screen, output);
}

glm::vec2 Camera::WorldToScreen(const glm::vec2& world) const { return WorldToScreen(world, Screen::Size()); }

glm::vec2 Camera::ScreenToWorld(const glm::vec2& screen) const { return ScreenToWorld(screen, Screen::Size()); }

glm::mat3 Camera::WorldToPixel(glm::ivec2 output) const { return View().WorldToPixel(output); }

Rect Camera::VisibleWorld(glm::ivec2 output) const { return View().VisibleWorld(output); }

Camera* Camera::Main(const Scene& scene) {
  for (GameObject* object : scene.Objects()) {
    // Destroyed objects can still be listed, and must not supply the view.
    if (object->IsDestroyed()) continue;
    for (Camera* camera : object->GetComponents<Camera>())
      if (camera->IsActiveAndEnabled()) return camera;
  }
  return nullptr;
}

}  // namespace engine
