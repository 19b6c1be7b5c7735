#pragma once
// Interface pictures: panels, buttons and stars. Sizes are in design pixels; each is
// painted at PAINT_SCALE times that. Pressed buttons are the same picture darkened when
// drawn.
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/raster/Raster.h"
#include "engine/render/Color.h"

namespace engine {

enum class ButtonColor { Green, Blue, Orange, Grey };

class UiArt {
 public:
  static constexpr float PAINT_SCALE = 1.5f;
  static constexpr glm::vec2 PANEL_SIZE{560, 380};
  static constexpr glm::vec2 DIALOG_SIZE{640, 800};
  static constexpr glm::vec2 BUTTON_SIZE{300, 112};
  static constexpr float STAR_SIZE = 120;
  static constexpr float PANEL_CORNER = 36;  // design pixels

  // A plain rounded panel with a light border.
  static Raster Panel();
  // The dialog panel: a larger panel with a title ribbon across the top.
  static Raster DialogPanel();
  // A glossy pill button; Grey is the disabled look.
  static Raster Button(ButtonColor color);
  static Raster Star(bool full);

  // A glossy round button face `diameter` pixels wide, in `base` colour (shared by the
  // round icons).
  static void RoundButton(Raster& canvas, glm::vec2 center, float diameter, const Color& base);
  // The body of a glossy rounded-rectangle button in `rect`.
  static void PillButton(Raster& canvas, const Rect& rect, const Color& base);
};

}  // namespace engine
