/*
 * Changes timeValue once a second in a routine and redraws the label. Stop only clears a flag that
 * the routine reads after its wait; Run ends an earlier routine first, so two never count
 * together.
 */
#include "kit/widgets/TimerText.h"

#include "kit/store/CExtension.h"
#include "kit/widgets/LabelText.h"

void TimerText::Start() {
  UpdateText();
  if (runOnStart) Run();
}

void TimerText::Run() {
  if (ticking_) engine::StopRoutine(*this, ticking_);
  isRunning = true;
  ticking_ = engine::StartRoutine(*this, Tick());
}

void TimerText::Stop() { isRunning = false; }

void TimerText::SetTime(int value) {
  timeValue = value;
  UpdateText();
}

engine::Routine TimerText::Tick() {
  while (isRunning) {
    UpdateText();
    co_await engine::Wait(1);
    // A Stop during the wait takes effect before the time changes.
    if (!isRunning) break;
    if (countUp) {
      ++timeValue;
    } else if (timeValue <= 0) {
      // Counting down from 2 shows 2, 1 and 0 for a second each, then completes.
      Stop();
      onCountDownComplete.Invoke();
      break;
    } else {
      --timeValue;
    }
  }
}

void TimerText::UpdateText() {
  const bool full = showHour && showMinute && showSecond;
  SetLabelText(*this, full ? CExtension::HoursMinutesSeconds(timeValue) : CExtension::MinutesSeconds(timeValue));
}
