/*
 * Sends a scene change to the fader when one is wanted and present, otherwise to the dialog
 * outlet, and with neither logs an error and loads nothing.
 */
#include "play/level/LevelScenes.h"

#include <spdlog/spdlog.h>

#include "kit/outlets/DialogOutlet.h"
#include "kit/scenes/ScreenFader.h"

void LevelScenes::LoadScene(int sceneIndex, bool useScreenFader) {
  if (ScreenFader* fader = ScreenFader::instance.Get(); fader && useScreenFader) {
    fader->GotoScene(sceneIndex);
  } else if (DialogOutlet::current) {
    DialogOutlet::current->LoadScene(sceneIndex);
  } else {
    spdlog::error("Nothing loads scenes here; scene {} was not loaded", sceneIndex);
  }
}
