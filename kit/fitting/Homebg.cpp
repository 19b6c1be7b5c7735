/*
 * Stretches the backdrop once by adding to its y scale: 1 becomes 1.2.
 */
#include "kit/fitting/Homebg.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "kit/fitting/TallScreen.h"

void Homebg::Start() {
  if (TallScreen::RatioHundredths() >= 200) Object().SetLocalScale(Object().LocalScale() + glm::vec3(0, 0.2f, 0));
}
