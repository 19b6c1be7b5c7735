/*
 * Compares the visible screen with the usable field on each axis, then shows and sizes the panels
 * that cover the difference. Refresh does all of this from the current camera view; Awake and
 * Start both call it, and the events subscribed in Start repeat it.
 */
#include "kit/fitting/Cover.h"

#include "engine/core/GameObject.h"
#include "kit/outlets/UiCameraOutlet.h"
#include "kit/scenes/SceneLoader.h"

namespace {

void Activate(const engine::Ref<engine::RectTransform>& panel, bool active) {
  if (engine::RectTransform* rect = panel.Get()) rect->Object().SetActive(active);
}

}  // namespace

void Cover::Awake() { Refresh(); }

void Cover::Start() {
  if (engine::Event<>* changed = UiCameraOutlet::CurrentScreenSizeChanged())
    changed->Subscribe(*this, [this] { Refresh(); });
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->onSceneLoaded.Subscribe(*this, [this](int) { Refresh(); });
  Refresh();
}

void Cover::Refresh() {
  const UiCameraView view = UiCameraOutlet::CurrentView();
  // A half-width of 1.8 is a field of 360 units, so a screen 480 wide leaves (480 - 360) / 2 = 60
  // on each side.
  const float sideGap = (view.virtualWidth - view.width * 200) / 2;
  const float topGap = (view.virtualHeight - view.height * 200) / 2;
  Activate(left, sideGap > MIN_GAP);
  Activate(right, sideGap > MIN_GAP);
  Activate(above, topGap > MIN_GAP);
  Activate(below, topGap > MIN_GAP);

  if (engine::RectTransform* leftPanel = left.Get()) {
    // The gap is used only when it exceeds the left panel's present width; the right panel takes
    // the same result.
    const float width = sideGap > leftPanel->Size().x ? sideGap : (view.landscape ? 400.0f : 800.0f);
    leftPanel->SetWidth(width);
    if (engine::RectTransform* rightPanel = right.Get()) rightPanel->SetWidth(width);
  }
  if (engine::RectTransform* abovePanel = above.Get()) {
    const float height = topGap > abovePanel->Size().y ? topGap : (view.landscape ? 800.0f : 400.0f);
    abovePanel->SetHeight(height);
    if (engine::RectTransform* belowPanel = below.Get()) belowPanel->SetHeight(height);
  }
}
