#pragma once
// Keeps the level's backdrop covering the whole screen. The backdrop is painted for the
// 9:16 design field; a wider screen (a tablet) shows more of the world at the sides, so
// the picture is scaled up evenly until it covers what the play-field camera shows.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class BackdropFit : public engine::Component {
 public:
  // The painted size of the picture, in world units.
  glm::vec2 paintedSize{3.6f, 6.4f};

  void Start() override;

  // The even scale that makes `painted` cover a visible field of `visible` world units.
  static float CoverScale(glm::vec2 painted, glm::vec2 visible);
  // The visible field of the play-field camera in world units (the design field when
  // there is none).
  static glm::vec2 VisibleField();

 private:
  void Fit();
};
