/*
 * Applies one reading of the camera view to two lists of rectangles, skipping empty references;
 * Start subscribes Refine and then runs it once.
 */
#include "kit/fitting/RefineCanvas.h"

#include "kit/fitting/CanvasSizes.h"
#include "kit/outlets/UiCameraOutlet.h"

void RefineCanvas::Start() {
  CanvasSizes::FollowScreen(*this);
  Refine();
}

void RefineCanvas::Refine() {
  const UiCameraView view = UiCameraOutlet::CurrentView();
  for (const auto& rect : canvases)
    if (rect) rect->SetSize(CanvasSizes::Usable(view));
  for (const auto& rect : screensizeCanvases)
    if (rect) rect->SetSize(CanvasSizes::Visible(view));
}
