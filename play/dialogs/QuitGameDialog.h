#pragma once
// The question before leaving the game: yes ends the application, no closes the dialog.
#include <functional>

#include "engine/core/Scene.h"
#include "kit/dialogs/YesNoDialog.h"

namespace engine {
class ArtLibrary;
}

class QuitGameDialog : public YesNoDialog {
 public:
  // Ends the application; the game installs it (the window's frame loop stops). With none
  // installed, yes only closes the dialog, and says so in the log.
  static inline std::function<void()> quitApplication;

  // The base step; the yes-answer becomes Quit.
  void Start() override;
  void Quit();

  // The dialog's scene template. `art` may be null (nothing to draw).
  static engine::Template Template(engine::ArtLibrary* art);
};
