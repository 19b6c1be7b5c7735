#include "kit/scenes/BaseController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/DonotDestroyOnLoad.h"
#include "kit/scenes/JobWorker.h"
#include "kit/store/CPlayerPrefs.h"

void BaseController::Awake() {
  if (!DonotDestroyOnLoad::instance && donotDestroyOnLoad)
    GetScene().Instantiate(donotDestroyOnLoad, glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr, "DonotDestroyOnLoad");
  CPlayerPrefs::UseConfiguredRijndael();
  numofEnterScene = CUtils::IncreaseNumofEnterScene(sceneName);
  // A phone may end a game in the background without warning: what it holds is saved
  // when it goes there, and again when it comes back.
  engine::Application::onPause.Subscribe(*this, [](bool) { CPlayerPrefs::Save(); });
}

void BaseController::Start() {
  CPlayerPrefs::Save();
  if (JobWorker* worker = JobWorker::instance.Get())
    if (worker->onEnterScene) worker->onEnterScene(sceneName);
  Music::Play(music);
}
