/*
 * Sizes one rectangle from the current camera view. Start subscribes to screen changes and, if a
 * loader exists, to scene loads, then refines at once so the first size doesn't wait for an event.
 */
#include "frontend/CanvasRefiner.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "frontend/CanvasSizes.h"
#include "frontend/SceneLoader.h"
#include "frontend/UiCameraOutlet.h"

void CanvasRefiner::Start() {
  SDL_DisableScreenSaver();
  CanvasSizes::FollowScreen(*this);
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->onSceneLoaded.Subscribe(*this, [this](int) { Refine(); });
  Refine();
}

void CanvasRefiner::Refine() {
  const UiCameraView view = UiCameraOutlet::CurrentView();
  engine::RectTransform::Of(Object()).SetSize(isFullScreen ? CanvasSizes::Visible(view) : CanvasSizes::Usable(view));
}
