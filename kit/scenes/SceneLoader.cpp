/*
 * Turns a scene index into a rebuilt scene. Load only records the index in pending_, which
 * LateUpdate later passes to Build, while LoadNow calls Build directly. Both go through Known
 * first, so Build can index builders unchecked.
 */
#include "kit/scenes/SceneLoader.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "kit/scenes/ScreenFader.h"

void SceneLoader::Awake() {
  instance = this;
  DialogOutlet::current = this;
}

void SceneLoader::OnDestroy() {
  // Clears the outlet only while it is still this loader, so one registered since stays in place.
  if (DialogOutlet::current == this) DialogOutlet::current = nullptr;
}

bool SceneLoader::Known(int sceneIndex) const {
  if (sceneIndex >= 0 && sceneIndex < SCENE_COUNT && builders[static_cast<std::size_t>(sceneIndex)]) return true;
  spdlog::error("There is no scene {} to load", sceneIndex);
  return false;
}

bool SceneLoader::Load(int sceneIndex) {
  if (!Known(sceneIndex)) return false;
  pending_ = sceneIndex;
  return true;
}

bool SceneLoader::LoadNow(int sceneIndex) {
  if (!Known(sceneIndex)) return false;
  // Drops a waiting request, which would otherwise replace this scene at the next LateUpdate.
  pending_ = -1;
  Build(sceneIndex);
  return true;
}

void SceneLoader::LateUpdate() {
  if (pending_ < 0) return;
  const int index = pending_;
  // Cleared before Build, so a Load made by a builder or an onSceneLoaded listener stays pending.
  pending_ = -1;
  Build(index);
}

void SceneLoader::Build(int sceneIndex) {
  engine::Scene& scene = GetScene();
  scene.DestroyAllButPersistent();
  current_ = sceneIndex;
  builders[static_cast<std::size_t>(sceneIndex)](scene);
  if (ScreenFader* fader = ScreenFader::instance.Get()) fader->OnSceneLoaded();
  onSceneLoaded.Invoke(sceneIndex);
}

void SceneLoader::Quit() {
  if (quit)
    quit();
  else
    spdlog::warn("Nothing ends the game here; the quit was ignored");
}

void SceneLoader::ShowBannerAd() {
  if (onShowBanner) onShowBanner();
}

void SceneLoader::CloseBannerAd() {
  if (onCloseBanner) onCloseBanner();
}
