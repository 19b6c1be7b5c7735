/*
 * Sets a scene up in two steps. Awake instantiates donotDestroyOnLoad only while no instance
 * exists, then counts the entry. Start saves the preferences, calls the worker's hook if one is
 * set, and plays the music.
 */
#include "frontend/BaseController.h"

#include "engine/core/GameObject.h"
#include "frontend/CPlayerPrefs.h"
#include "frontend/CUtils.h"
#include "frontend/DonotDestroyOnLoad.h"
#include "frontend/JobWorker.h"

void BaseController::Awake() {
  if (!DonotDestroyOnLoad::instance && donotDestroyOnLoad)
    GetScene().Instantiate(donotDestroyOnLoad, glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr, "DonotDestroyOnLoad");
  CPlayerPrefs::UseRijndael(true);
  numofEnterScene = CUtils::IncreaseNumofEnterScene(sceneName);
}

void BaseController::Start() {
  CPlayerPrefs::Save();
  if (JobWorker* worker = JobWorker::instance.Get())
    if (worker->onEnterScene) worker->onEnterScene(sceneName);
  Music::Play(music);
}
