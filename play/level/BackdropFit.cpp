/*
 * Scales its object evenly until the painted picture covers the visible field, at start and after
 * each size change the camera announces.
 */
#include "play/level/BackdropFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "play/level/UICamera.h"

float BackdropFit::CoverScale(glm::vec2 painted, glm::vec2 visible) {
  if (painted.x <= 0 || painted.y <= 0) return 1;
  // The larger ratio wins, and 1 is the floor: 3.6 x 6.4 painted over 4.8 x 6.4 visible gives
  // 1.33.
  return std::max({1.0f, visible.x / painted.x, visible.y / painted.y});
}

glm::vec2 BackdropFit::VisibleField() {
  const UICamera* camera = UICamera::instance.Get();
  if (!camera || camera->virtualWidth <= 0) return {3.6f, 6.4f};
  // Design pixels, 100 per world unit.
  return {camera->virtualWidth / 100, camera->virtualHeight / 100};
}

void BackdropFit::Start() {
  Fit();
  if (UICamera* camera = UICamera::instance.Get()) camera->onScreenSizeChanged.Subscribe(*this, [this] { Fit(); });
}

void BackdropFit::Fit() {
  const float s = CoverScale(paintedSize, VisibleField());
  Object().SetLocalScale({s, s, 1});
}
