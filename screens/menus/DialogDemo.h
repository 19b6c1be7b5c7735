#pragma once
// A small scene for looking at the dialogs: a play field (backdrop, a painted path with a
// chain of balls on it, the hole and the cannon) under the interface canvas with a pause
// button, the dialog layer with the generic dialogs, the toast and the screen fader.
#include "engine/core/Scene.h"
#include "kit/dialogs/DialogController.h"
#include "looks/art/ArtLibrary.h"

class DialogDemo {
 public:
  // `art` must outlive the scene.
  static DialogController& Build(engine::Scene& scene, engine::ArtLibrary& art);
  // The question the pause dialog's replay button asks.
  static void AskReplay(DialogController& controller);
};
