/*
 * Turns the screen's pixel size into the camera's half-height and a visible size in design pixels,
 * then tells the listeners. Awake works out the aspect bounds that every later update uses.
 */
#include "play/level/CCamera.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

void CCamera::Awake() {
  cam = GetComponent<engine::Camera>();
  if (!cam) spdlog::error("The adaptive camera on '{}' has no Camera beside it; nothing will follow it", Object().Name());
  matchWidth = minWidth == maxWidth;
  if (landscape) {
    minAspect = minWidth / std::min(minHeight, maxHeight);
    maxAspect = maxWidth / std::max(minHeight, maxHeight);
  } else {
    minAspect = minHeight / std::max(minWidth, maxWidth);
    maxAspect = maxHeight / std::min(minWidth, maxWidth);
  }
  UpdateCamera();
}

void CCamera::Update() {
  const glm::ivec2 screen = engine::Screen::Size();
  if (screen.x != screenWidth || screen.y != screenHeight) UpdateCamera();
}

void CCamera::UpdateCamera() {
  const glm::ivec2 screen = engine::Screen::Size();
  // A minimised window reports no size; keep the last view instead of dividing by zero.
  if (screen.x <= 0 || screen.y <= 0) return;
  screenWidth = screen.x;
  screenHeight = screen.y;
  aspect = landscape ? static_cast<float>(screenWidth) / screenHeight : static_cast<float>(screenHeight) / screenWidth;
  float halfHeight;
  // With 360 x 640 as both design sizes, a 768 x 1024 screen has aspect 1.33, below minAspect
  // 1.78, so the half-height is 1.78 * 360 / 200 = 3.2 and the visible width 640 / 1.33 = 480.
  if (!landscape)
    halfHeight = matchWidth ? std::max(aspect, minAspect) * minWidth * K
                            : minHeight * K * std::max(1.0f, aspect / maxAspect);
  else
    halfHeight = matchWidth ? minWidth * K / std::min(aspect, maxAspect)
                            : minHeight * K * std::max(1.0f, minAspect / aspect);
  if (cam) cam->orthographicSize = halfHeight;
  virtualHeight = halfHeight * 200;
  virtualWidth = landscape ? virtualHeight * aspect : virtualHeight / aspect;
  // Comes last, so listeners read sizes that all belong to the new screen.
  onScreenSizeChanged.Invoke();
}
