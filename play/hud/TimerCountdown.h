#pragma once
// The countdown of a timed level. Once a second it takes a second off `timed` and shows
// "Timer:  " and the seconds left; at exactly HURRY_UP_SECONDS left the hurry-up warning
// shows for that one second, with the timer sound. When no time is left the level ends:
// a level that is won by the clock (winOrLose) counts it as one more cleared path, any
// other ends as it stands (lost unless already won). Then the countdown hides and stops.
//
// The countdown holds while the level is paused (the pause dialog, the continue offer
// and the shop stop the level's clock with its chains), and stops for good once the level
// has ended some other way. Time pickups raise `timed`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiText.h"

class TimerCountdown : public engine::Component {
 public:
  static constexpr int HURRY_UP_SECONDS = 10;
  static constexpr float TICK = 1;
  // The path number the countdown reports when it wins the level.
  static constexpr int CLOCK_PATH = 100;
  // Why the level ended, when the clock loses it.
  static constexpr const char* END_REASON = "time";
  // The warning is nudged up by one frame's worth of this speed (world units per second)
  // when it shows.
  static constexpr float HURRY_UP_RISE = 1;

  static inline engine::Ref<TimerCountdown> instance;

  engine::Ref<engine::UiText> timerCountdown;
  int timed = 60;          // seconds left
  bool winOrLose = false;  // true: running out of time wins the level
  engine::Ref<engine::UiText> hurryUp;

  void Awake() override;
  void OnDestroy() override;
  // Starts the countdown and hides the warning.
  void Start() override;

  // The countdown under `parent` (the top left of the level's interface).
  static TimerCountdown& Build(engine::GameObject& parent, int seconds, bool winOrLose);

 private:
  engine::Routine CountDown();
  void ShowTime();
};
