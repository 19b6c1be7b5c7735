/*
 * Works out the seconds left of a timed action from the clock and shows them. ShowClockText then
 * starts a routine that lowers the number itself, without asking the clock again;
 * UpdateTimeClockText only refreshes the label. Both end in ClockComplete when nothing is left to
 * wait for.
 */
#include "kit/widgets/ClockText.h"

#include "kit/scenes/CUtils.h"
#include "kit/store/CExtension.h"
#include "kit/widgets/LabelText.h"

bool ClockText::ComputeRemaining() {
  if (CUtils::IsActionAvailable(action, duration, availableFirstTime)) return false;
  // With a duration of 300 and the action used 120 seconds ago, 180 remain.
  remainingTime = duration - static_cast<int>(CUtils::GetCurrentTime() - CUtils::GetActionTime(action));
  return true;
}

void ClockText::ShowClockText() {
  // Two countdowns at once would both lower remainingTime, so the earlier one ends first.
  if (countDown_) engine::StopRoutine(*this, countDown_);
  if (!ComputeRemaining()) {
    ClockComplete();
    return;
  }
  countDown_ = engine::StartRoutine(*this, CountDown());
}

void ClockText::UpdateTimeClockText() {
  if (!ComputeRemaining()) {
    ClockComplete();
    return;
  }
  UpdateText();
}

engine::Routine ClockText::CountDown() {
  while (remainingTime > 0) {
    UpdateText();
    co_await engine::Wait(1);
    remainingTime -= 1;
  }
  ClockComplete();
}

void ClockText::UpdateText() { SetLabelText(*this, CExtension::HoursMinutesSeconds(remainingTime)); }

void ClockText::ClockComplete() {
  SetLabelText(*this, contentWhenComplete);
  onClockComplete.Invoke();
}
