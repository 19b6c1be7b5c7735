/*
 * Turns the interface camera's view into rectangle sizes and object positions. The two refiners
 * size once at Start and again on screen events, MarginObject places its object once, and
 * LimitRectSize works from the screen's own size on each update. LimitRectSize::Start must run
 * before its Update, which reads the aspect limits computed there.
 */
#include "frontend/CanvasFitting.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "frontend/SceneLoader.h"
#include "frontend/UiCameraOutlet.h"

namespace {

// Half-extents are doubled and taken at 100 units each: a width of 3.6 gives 720.
glm::vec2 UsableSize(const UiCameraView& view) { return {view.width * 200, view.height * 200}; }
glm::vec2 VisibleSize(const UiCameraView& view) { return {view.virtualWidth, view.virtualHeight}; }

template <class Fitter>
void FollowScreen(Fitter& fitter) {
  // Without a current event nothing is subscribed, and the fitter keeps the size from its own
  // first Refine.
  if (engine::Event<>* changed = UiCameraOutlet::CurrentScreenSizeChanged())
    changed->Subscribe(fitter, [&fitter] { fitter.Refine(); });
}

}  // namespace

void CanvasRefiner::Start() {
  SDL_DisableScreenSaver();
  FollowScreen(*this);
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->onSceneLoaded.Subscribe(*this, [this](int) { Refine(); });
  Refine();
}

void CanvasRefiner::Refine() {
  const UiCameraView view = UiCameraOutlet::CurrentView();
  engine::RectTransform::Of(Object()).SetSize(isFullScreen ? VisibleSize(view) : UsableSize(view));
}

void RefineCanvas::Start() {
  FollowScreen(*this);
  Refine();
}

void RefineCanvas::Refine() {
  const UiCameraView view = UiCameraOutlet::CurrentView();
  for (const auto& rect : canvases)
    if (rect) rect->SetSize(UsableSize(view));
  for (const auto& rect : screensizeCanvases)
    if (rect) rect->SetSize(VisibleSize(view));
}

void MarginObject::Start() {
  const UiCameraView view = UiCameraOutlet::CurrentView();
  glm::vec3 position = Object().Position();
  // The field is centred on 0, so its left edge is at -width: a width of 3.6 and a margin of 0.5
  // give -3.1.
  if (isMarginLeft) position.x = marginLeft - view.width;
  if (isMarginRight) position.x = view.width - marginRight;
  if (isMarginTop) position.y = view.height - marginTop;
  if (isMarginBottom) position.y = marginBottom - view.height;
  Object().SetPosition(position);
}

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

// In portrait with matched width, limits of 360 by 480 and 360 by 640 allow aspects from 1.33 to
// 1.78. A screen of aspect 2 keeps the width of 360 and stops at a height of 640. At 1.2 the width
// shrinks to 324 and the height is 432, which is 360 times 1.2, so the rectangle still fits the
// screen's height.
void LimitRectSize::Update() {
  const glm::ivec2 screen = engine::Screen::Size();
  if (screen.x <= 0 || screen.y <= 0) return;
  aspect = landscape ? static_cast<float>(screen.x) / screen.y : static_cast<float>(screen.y) / screen.x;
  // The limits are put in order first, because std::clamp needs its lower bound not to exceed its
  // upper one.
  const float c = std::clamp(aspect, std::min(minAspect, maxAspect), std::max(minAspect, maxAspect));
  float w = 0, h = 0;
  if (landscape && matchWidth) {
    w = aspect > maxAspect ? maxAspect * minWidth / aspect : minWidth;
    h = w / c;
  } else if (landscape) {
    h = aspect < minAspect ? aspect * minHeight / minAspect : minHeight;
    w = c * h;
  } else if (matchWidth) {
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
