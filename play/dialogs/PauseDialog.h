#pragma once
// The pause dialog, with the music and sound switches. Half a second after it opens the
// level stands still (GameState::pauseGame); continue, replay, menu and close let it run
// again, and so does the dialog going any other way (the back key, another dialog
// replacing it) once no dialog is left. The switches show the stored settings and are
// stored by continue and menu. Every second pause dialog of a run shows an interstitial
// advert when the advert gate is open.
//
// Its no-answer is continue; its yes-answer is MenuClick, which does nothing.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Toggle.h"
#include "kit/dialogs/YesNoDialog.h"

namespace engine {
class ArtLibrary;
}

class PauseDialog : public YesNoDialog {
 public:
  static constexpr float PAUSE_DELAY = 0.5f;
  static constexpr int ADS_EVERY = 2;

  // Pause dialogs shown in this run since the last interstitial.
  static inline int adscount = 0;

  engine::Ref<engine::Toggle> music;
  engine::Ref<engine::Toggle> sound;

  void Start() override;
  void Close() override;

  void ContinueClick();
  void ReplayClick();
  void GotoMenu();
  void MenuClick() {}
  void CloseDialog();
  void OnToggleChanged();

  // The level plays on from the next frame unless a dialog is showing by then (one that
  // replaced the closing one pauses the level itself, or is about to).
  static void ResumeWhenNoDialogLeft();

  // The dialog's scene template. `art` may be null (nothing to draw).
  static engine::Template Template(engine::ArtLibrary* art);

 private:
  void SaveSwitches();

  bool leaving_ = false;
};
