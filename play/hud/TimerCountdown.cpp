/*
 * Runs a level's clock as a coroutine and ends the level when the time is used up. Build creates
 * the badge and the warning and fills in the fields; Start then hides the warning and launches
 * CountDown. The loop reads `timed` afresh on every pass, so seconds added from outside simply
 * prolong it. Labels and level are tested at each use, so the clock also runs without them.
 */
#include "play/hud/TimerCountdown.h"

#include <algorithm>
#include <string>

#include "chain/GameState.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "kit/sound/Sound.h"
#include "play/dialogs/LevelDialogsOutlet.h"
#include "play/level/LevelLook.h"

void TimerCountdown::Awake() { instance = this; }

void TimerCountdown::OnDestroy() {
  // Cleared only while it still points here, so a newer countdown that has already taken
  // `instance` keeps it.
  if (instance == this) instance.Reset();
}

void TimerCountdown::Start() {
  if (engine::UiText* warning = hurryUp.Get()) warning->Object().SetActive(false);
  engine::StartRoutine(*this, CountDown());
}

engine::Routine TimerCountdown::CountDown() {
  // A countdown that begins at 0 or below skips the loop and ends the level at once, with no tick.
  while (timed > 0) {
    co_await engine::Wait(TICK);
    LevelDialogsOutlet* level = LevelDialogsOutlet::current;
    // A won level's clock stops, so the bonus parade plays out and ends the level.
    if (level && (level->IsLevelCompleted() || level->IsLevelWon())) co_return;
    // A paused level keeps its time: the second starts again once play goes on.
    if (GameState::pauseGame) {
      co_await engine::WaitUntil([] { return !GameState::pauseGame; });
      // Goes back without taking the second, so a whole TICK and the check for a finished level
      // come again first.
      continue;
    }
    --timed;
    ShowTime();
    if (engine::UiText* warning = hurryUp.Get()) {
      // An exact match, so the tick to 10 shows the warning and the tick to 9 hides it. A level
      // begun with 10 seconds goes straight to 9 and never shows it; time added later can bring it
      // up again.
      const bool hurry = timed == HURRY_UP_SECONDS;
      warning->Object().SetActive(hurry);
      if (hurry) {
        Sound::Play(Sound::Others::timer, 0.5f);
        // One frame's worth of rise, in world units (the canvas has 100 units to one).
        engine::GameObject& object = warning->Object();
        // With a frame of 0.02 s the nudge is 1 x 0.02 x 100 = 2 canvas units, added to wherever
        // the warning stands now.
        object.SetLocalPosition(
            object.LocalPosition() +
            glm::vec3(0, HURRY_UP_RISE * engine::Time::deltaTime * engine::Canvas::UNITS_PER_WORLD_UNIT, 0));
      }
    }
  }
  // Reached only when the loop runs out: the co_return above skips it, so the clock does not end a
  // finished level again.
  if (LevelDialogsOutlet* level = LevelDialogsOutlet::current) {
    if (winOrLose)
      level->OnCompletePath(CLOCK_PATH);
    else
      level->EndLevel(END_REASON);
  }
  if (engine::UiText* text = timerCountdown.Get()) {
    text->Object().SetActive(false);
    if (engine::GameObject* badge = text->Object().Parent()) badge->SetActive(false);
  }
  if (engine::UiText* warning = hurryUp.Get()) warning->Object().SetActive(false);
}

std::string TimerCountdown::Clock(int seconds) {
  // Clamped before the remainder is taken, since a negative `seconds` would give a negative rest.
  // 125 gives 2 minutes and rest 5, so "2:05".
  const int s = std::max(seconds, 0);
  const int rest = s % 60;
  return std::to_string(s / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void TimerCountdown::ShowTime() {
  if (engine::UiText* text = timerCountdown.Get()) text->text = Clock(timed);
}

TimerCountdown& TimerCountdown::Build(engine::GameObject& parent, int seconds, bool winOrLose) {
  engine::UiImage& badge = LevelLook::Plate(parent, "TimerBadge", {BADGE_WIDTH, BADGE_HEIGHT},
                                            {BADGE_WIDTH / 2 + BADGE_GAP, 0}, engine::Color::Rgb(0x1C0C34, 0.92f));
  // Anchored to the middle of the parent's left edge, so the offset of 56 / 2 + 6 = 34 counts from
  // that edge whatever the header's width.
  engine::RectTransform::Of(badge.Object()).SetAnchors({0, 0.5f}, {0, 0.5f});
  engine::UiText& text = LevelLook::FieldText(badge.Object(), "TimerCountdown", Clock(seconds), 17,
                                              {BADGE_WIDTH - 8, BADGE_HEIGHT - 4}, {0, 0});
  text.color = engine::Color::Rgb(0xFFF6E0);

  // The warning flashes over the field, under the header, for its one second.
  engine::GameObject& above = parent.Parent() ? *parent.Parent() : parent;
  engine::UiText& warning = LevelLook::FieldText(above, "HurryUp", "Hurry up!", 40, {300, 56}, {0, 60});
  warning.color = engine::Color::Rgb(0xFF5A3C);
  warning.style.outlineColor = engine::Color::Rgb(0x3A0610);
  auto& pulse = warning.Object().AddComponent<engine::Animator>();
  // The loop lasts 0.5 s, so the warning beats twice in the one TICK it is up.
  pulse.AddState("Pulse", engine::AnimationClip("hurry_up", 0.5f, true)
                              .Scale({{0, 1}, {0.25f, 1.18f, engine::Ease::OutQuad}, {0.5f, 1, engine::Ease::InQuad}}));

  auto& countdown = text.Object().AddComponent<TimerCountdown>();
  // Start and CountDown read these fields, so they must be set before the component starts.
  countdown.timerCountdown = &text;
  countdown.timed = seconds;
  countdown.winOrLose = winOrLose;
  countdown.hurryUp = &warning;
  return countdown;
}
