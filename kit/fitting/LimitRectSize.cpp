/*
 * Turns the design sizes into an aspect range once, in Start, then on each Update clamps the
 * screen's aspect to it and derives one side from the other. Aspect means width / height in
 * landscape and height / width otherwise.
 */
#include "kit/fitting/LimitRectSize.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

void LimitRectSize::Start() {
  matchWidth = matchWidthHeight == 0;
  if (landscape) {
    minAspect = minWidth / std::max(minHeight, maxHeight);
    maxAspect = maxWidth / std::min(minHeight, maxHeight);
  } else {
    minAspect = minHeight / std::max(minWidth, maxWidth);
    maxAspect = maxHeight / std::min(minWidth, maxWidth);
  }
}

void LimitRectSize::Update() {
  const glm::ivec2 screen = engine::Screen::Size();
  // A screen without area would divide by zero below.
  if (screen.x <= 0 || screen.y <= 0) return;
  aspect = landscape ? static_cast<float>(screen.x) / screen.y : static_cast<float>(screen.y) / screen.x;
  const float c = std::clamp(aspect, std::min(minAspect, maxAspect), std::max(minAspect, maxAspect));
  float w = 0, h = 0;
  if (landscape && matchWidth) {
    w = aspect > maxAspect ? maxAspect * minWidth / aspect : minWidth;
    h = w / c;
  } else if (landscape) {
    h = aspect < minAspect ? aspect * minHeight / minAspect : minHeight;
    w = c * h;
  } else if (matchWidth) {
    // With minAspect 16/9, minWidth 360 and a screen aspect of 1.5, w is 303.75 and h is 540, the
    // height a 360-wide screen of that shape has.
    w = aspect < minAspect ? aspect * minWidth / minAspect : minWidth;
    h = c * w;
  } else {
    h = aspect > maxAspect ? maxAspect * minHeight / aspect : minHeight;
    w = h / c;
  }
  width = w;
  height = h;
  engine::RectTransform::Of(Object()).SetSize({w, h});
}
