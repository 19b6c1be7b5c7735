#pragma once
// The countdown of a timed level, a badge at the left of the header. Once a second it
// takes a second off `timed` and shows the time left as minutes and seconds ("1:07"); at exactly HURRY_UP_SECONDS left the hurry-up warning
// shows for that one second, with the timer sound. When no time is left the level ends:
// a level that is won by the clock (winOrLose) counts it as one more cleared path, any
// other ends as it stands (lost unless already won). Then the badge hides and the countdown
// stops.
//
// The countdown holds while the level is paused (the pause dialog, the continue offer
// and the shop stop the level's clock with its chains), and stops for good once the level
// has ended some other way. Time pickups raise `timed`.
#include <string>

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
  static constexpr float BADGE_WIDTH = 56, BADGE_HEIGHT = 26, BADGE_GAP = 6;

  static inline engine::Ref<TimerCountdown> instance;

  engine::Ref<engine::UiText> timerCountdown;
  int timed = 60;          // seconds left
  bool winOrLose = false;  // true: running out of time wins the level
  engine::Ref<engine::UiText> hurryUp;

  void Awake() override;
  void OnDestroy() override;
  // Starts the countdown and hides the warning.
  void Start() override;

  // The countdown's badge at the left edge of `parent` (the level's header), the
  // warning over the field below it.
  static TimerCountdown& Build(engine::GameObject& parent, int seconds, bool winOrLose);
  // Seconds as the badge shows them: 67 is "1:07", 9 is "0:09"; below 0 is "0:00".
  static std::string Clock(int seconds);

 private:
  engine::Routine CountDown();
  void ShowTime();
};
