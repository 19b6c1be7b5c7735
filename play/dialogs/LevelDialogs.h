#pragma once
// Adds the level's dialogs and controls to a play scene:
//   the level's interface (a canvas over the play field) in two bands that the play field
//     (SafeField) keeps clear: the header, with the score bar and its star targets right
//     of the middle, the freeze-time bar under it and the pause button at the right (the
//     score counter left of the bar and a timed level's countdown at the left edge join
//     it), and the footer, with the booster bar (three
//     boosters left of the cannon, two right of it) and the ultimate gauge in the right
//     corner; and the tips;
//   the dialog layer on a canvas above it: the dimming overlay and the templates of the
//     quit question (QuitGame), the pause dialog (Pause), the shop (Shop), the continue
//     offer (PromoteQuit), the result (Complete) and, when there are pictures, the
//     message with one button (Ok); the toast; the screen fader (unless
//     the scene has one); an event system for the buttons (unless the scene has one);
//   the back key: with no dialog open and the level still being played, it opens the
//     pause dialog in place of whatever is showing.
// Every dialog writes dialog_open and dialog_close (with its type) to the play's trace.
//
// The level controller then sets the score bar's maximum (and targets) at level start,
// feeds it the score and the gauge the explosions, and adds the countdown on a timed
// level (AddLevelCountdown).
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "kit/dialogs/DialogController.h"
#include "play/dialogs/GuideController.h"
#include "play/hud/CProgress.h"
#include "play/hud/FooterBooster.h"
#include "play/hud/TimerCountdown.h"
#include "play/hud/TimerNo.h"
#include "play/hud/UltiMate.h"

namespace engine {
class ArtLibrary;
}

struct LevelDialogs {
  static constexpr int HUD_SORTING_ORDER = 5;
  static constexpr int DIALOG_SORTING_ORDER = 50;
  static constexpr const char* HUD_NAME = "LevelHud";
  // The bands' heights in canvas units; the tall-screen rules place them.
  static constexpr float HEADER_HEIGHT = 48;
  static constexpr float FOOTER_HEIGHT = 46;

  engine::Ref<engine::GameObject> hud;  // the level's interface canvas
  engine::Ref<engine::GameObject> header, footer;  // its bands
  engine::Ref<DialogController> dialogs;
  engine::Ref<CProgress> progress;
  engine::Ref<TimerNo> freezeBar;
  engine::Ref<UltiMate> ultimate;
  engine::Ref<GuideController> guides;
  std::array<engine::Ref<FooterBooster>, FooterBooster::BOOSTER_COUNT> boosters;
  engine::Ref<engine::Button> pauseButton;
};

// `art` may be null (a headless run: the same objects, nothing to draw); it must outlive
// the scene.
LevelDialogs BuildLevelDialogs(engine::Scene& scene, engine::ArtLibrary* art);

// The countdown of a timed level, `seconds` long, at the left of the header; running out of time wins the level when `winOrLose`, else ends it.
TimerCountdown& AddLevelCountdown(engine::Scene& scene, int seconds, bool winOrLose);
