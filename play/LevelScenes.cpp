/*
 * Passes a scene change to the screen fader if there is one and the caller wants it, otherwise to
 * the current dialog outlet, and logs an error if neither exists.
 */
#include "play/LevelScenes.h"

#include <spdlog/spdlog.h>

#include "frontend/DialogOutlet.h"
#include "frontend/ScreenFader.h"

void LevelScenes::LoadScene(int sceneIndex, bool useScreenFader) {
  if (ScreenFader* fader = ScreenFader::instance.Get(); fader && useScreenFader) {
    fader->GotoScene(sceneIndex);
  } else if (DialogOutlet::current) {
    DialogOutlet::current->LoadScene(sceneIndex);
  } else {
    spdlog::error("Nothing loads scenes here; scene {} was not loaded", sceneIndex);
  }
}
