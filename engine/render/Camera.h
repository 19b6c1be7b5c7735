#pragma once
// The orthographic camera: the object's world position is the centre of the view and
// `orthographicSize` is half the height shown, in world units. The design view is 3.2
// (200 pixels per world unit at 720 x 1280); an adaptive camera changes it with the
// screen's shape.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/OrthoView.h"
#include "engine/render/Rect.h"

namespace engine {

class Scene;

class Camera : public Component {
 public:
  static constexpr float DESIGN_HALF_HEIGHT = 3.2f;
  static constexpr float DESIGN_PIXELS_PER_UNIT = 200.0f;

  float orthographicSize = DESIGN_HALF_HEIGHT;
  // The colour the frame is cleared to before the world is drawn.
  Color backgroundColor = Color::Black();

  OrthoView View() const;
  // Conversions for an output of `output` pixels (y down), or for the Screen's size.
  glm::vec2 WorldToScreen(const glm::vec2& world, glm::ivec2 output) const;
  glm::vec2 ScreenToWorld(const glm::vec2& screen, glm::ivec2 output) const;
  glm::vec2 WorldToScreen(const glm::vec2& world) const;
  glm::vec2 ScreenToWorld(const glm::vec2& screen) const;
  glm::mat3 WorldToPixel(glm::ivec2 output) const;
  Rect VisibleWorld(glm::ivec2 output) const;

  // The first active, enabled camera in creation order; null when there is none.
  static Camera* Main(const Scene& scene);
};

}  // namespace engine
