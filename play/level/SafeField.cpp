/*
 * Computes the world rectangle left between two interface bands and fits boxes into a rectangle.
 * World starts from the main camera's view, or the design field without one, and lets Band pull in
 * its top and bottom.
 */
#include "play/level/SafeField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

engine::Rect SafeField::Band(const engine::Scene& scene, const char* name) {
  engine::GameObject* band = scene.Find(name);
  if (!band || !band->GetComponent<engine::RectTransform>()) return {};
  // Inverted limits, so the first corner replaces both.
  glm::vec2 low{1e9f}, high{-1e9f};
  for (const glm::vec3& c : engine::RectTransform::Of(*band).WorldCorners()) {
    low = glm::min(low, glm::vec2(c));
    high = glm::max(high, glm::vec2(c));
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

engine::Rect SafeField::World(const engine::Scene& scene) {
  engine::Rect view{-DESIGN_HALF_WIDTH, -DESIGN_HALF_HEIGHT, 2 * DESIGN_HALF_WIDTH, 2 * DESIGN_HALF_HEIGHT};
  if (const engine::Camera* camera = engine::Camera::Main(scene)) view = camera->VisibleWorld(engine::Screen::Size());
  float bottom = view.y, top = view.y + view.height;
  // An absent band has zero height and moves nothing; min keeps a header above the view from
  // widening the field.
  if (const engine::Rect header = Band(scene, HEADER); header.height > 0) top = std::min(top, header.y);
  if (const engine::Rect footer = Band(scene, FOOTER); footer.height > 0) bottom = std::max(bottom, footer.y + footer.height);
  return {view.x, bottom, view.width, std::max(0.0f, top - bottom)};
}

glm::vec2 SafeField::KeepInside(const engine::Rect& field, glm::vec2 p, glm::vec2 halfSize) {
  auto axis = [](float v, float low, float high, float half) {
    // std::clamp needs low <= high: a half size of 2 in -1.8 to 1.8 gives the centre, 0.
    if (high - low < 2 * half) return (low + high) / 2;
    return std::clamp(v, low + half, high - half);
  };
  return {axis(p.x, field.x, field.x + field.width, halfSize.x),
          axis(p.y, field.y, field.y + field.height, halfSize.y)};
}
