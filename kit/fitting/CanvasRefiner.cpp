/*
 * Sets its own rectangle from the interface camera's current view. Start hooks Refine to the two
 * events that can change that view, then calls it once, since neither event reports the size
 * already in force.
 */
#include "kit/fitting/CanvasRefiner.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "kit/fitting/CanvasSizes.h"
#include "kit/outlets/UiCameraOutlet.h"
#include "kit/scenes/SceneLoader.h"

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
