#pragma once
// The part of the world a level may use: what the play camera shows between the bottom of
// the HUD's header band (the score, its star bar, the pause button, the countdown) and the
// top of the footer band (the boosters and the ultimate gauge). The chains' paths, the hole,
// the cannon with its reach, items, pop-ups and praise belong inside it; the bands belong
// to the HUD. The bands are the real interface objects, placed by the tall-screen rules on
// their first frame, so the field is known from the scene's first step on.
#include <glm/vec2.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Rect.h"

class SafeField {
 public:
  static constexpr const char* HEADER = "HudHeader";
  static constexpr const char* FOOTER = "HudFooter";
  // The design screen's field, for a scene without a camera or bands.
  static constexpr float DESIGN_HALF_WIDTH = 1.8f, DESIGN_HALF_HEIGHT = 3.2f;

  // The field in world units at the current screen size: the main camera's view, cut at
  // the bands that are in the scene.
  static engine::Rect World(const engine::Scene& scene);
  // A band's rectangle in world units; empty (zero size) when the scene has no such band.
  static engine::Rect Band(const engine::Scene& scene, const char* name);
  // The nearest point to `p` at which a box `halfSize` around it lies in `field` (the
  // field's centre on an axis the box is wider than).
  static glm::vec2 KeepInside(const engine::Rect& field, glm::vec2 p, glm::vec2 halfSize);
};
