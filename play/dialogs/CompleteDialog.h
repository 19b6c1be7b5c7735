#pragma once
// The level result. The level controller sets numStars, score and isWin before showing
// it. Won, the result shows the won panel and, 0.7 s after it opens, lights its stars
// (the stars animator's trigger "one", "two" or "three"; nothing for no star). Won or
// lost, 0.4 s after it opens the score counts up from 0 in steps of score / 52 every
// 0.03 s (the last step may be shorter) and the score animator's "animate" follows when
// it has arrived. Every second result of a run shows an interstitial advert when the
// advert gate is open. Lost, its line and hint fit how far the player got (FailLine).
//
// The back key does not close it: the player leaves the level by its buttons (replay,
// or on to the map).
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiText.h"
#include "kit/dialogs/Dialog.h"

namespace engine {
class ArtLibrary;
}

class CompleteDialog : public Dialog {
 public:
  static constexpr float STARS_DELAY = 0.7f;
  static constexpr float SCORE_DELAY = 0.4f;
  static constexpr int SCORE_STEPS = 52;
  static constexpr float SCORE_STEP_TIME = 0.03f;
  static constexpr int ADS_EVERY = 2;

  // Results shown in this run since the last interstitial.
  static inline int adscount = 0;

  engine::Ref<engine::Animator> starsAnim;
  engine::Ref<engine::Animator> scoreAnim;
  engine::Ref<engine::UiText> scoreText;
  engine::Ref<engine::GameObject> complete;  // the won panel
  engine::Ref<engine::GameObject> fail;      // the lost panel
  engine::Ref<engine::UiText> failMessage;   // the lost panel's line and its hint
  engine::Ref<engine::UiText> failHint;
  int numStars = 0;
  int score = 0;
  bool isWin = false;

  void Start() override;

  // The score the counter shows now.
  int ShownScore() const { return shown_; }
  struct FailWords {
    std::string_view message;
    std::string_view hint;
  };
  // What a lost result says for that score and the stars its bar reached: encouragement
  // and the basics for a score of nothing, "So close!" only once two stars were lit.
  static FailWords FailLine(int score, int stars);
  // The star trigger a result of `stars` sets; empty for none.
  static const char* StarTrigger(int stars);

  // The dialog's scene template. `art` may be null (nothing to draw).
  static engine::Template Template(engine::ArtLibrary* art);

 private:
  engine::Routine LightStars();
  engine::Routine CountScore();
  void ShowScore(int value);

  int shown_ = 0;
};
