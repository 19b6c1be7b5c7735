#pragma once
// A label counting down to the moment a timed action (CUtils::IsActionAvailable) becomes
// available again, as "HH:MM:SS" in the text beside it; then it shows
// contentWhenComplete and raises onClockComplete.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class ClockText : public engine::Component {
 public:
  std::string action;
  int duration = 0;  // seconds between two uses of the action
  std::string contentWhenComplete;
  bool availableFirstTime = true;
  engine::Event<> onClockComplete;
  int remainingTime = 0;

  // Available: complete at once. Otherwise counts down, one second at a time.
  void ShowClockText();
  // The same check and time, shown once.
  void UpdateTimeClockText();
  void UpdateText();
  void ClockComplete();

 private:
  // False when the action is available already.
  bool ComputeRemaining();
  engine::Routine CountDown();

  engine::RoutineId countDown_;
};
