#pragma once
// What the dialogs and the screen fader ask of the game above them: the banner advert that
// comes and goes with dialogs, and loading a scene once the screen has faded out. The game
// registers one as `current`; with none, dialogs show no banner and the fader can fade but
// loads nothing (it says so in the log).
class DialogOutlet {
 public:
  static inline DialogOutlet* current = nullptr;

  virtual ~DialogOutlet() = default;

  // At the end of every dialog show.
  virtual void ShowBannerAd() = 0;
  // At the end of every close of a dialog that was showing.
  virtual void CloseBannerAd() = 0;
  // Loads scene `sceneIndex` at once, with no further fade.
  virtual void LoadScene(int sceneIndex) = 0;
};
