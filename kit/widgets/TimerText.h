#pragma once
// A label with a running time in seconds: counting up, or down to 0 (then it raises
// onCountDownComplete and stops). Shown as "HH:MM:SS" when hours, minutes and seconds are
// all shown, otherwise "MM:SS".
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class TimerText : public engine::Component {
 public:
  bool countUp = true;
  bool runOnStart = false;
  int timeValue = 0;
  bool showHour = false;
  bool showMinute = true;
  bool showSecond = true;
  engine::Event<> onCountDownComplete;
  bool isRunning = false;

  void Start() override;
  // Each second: one up, or one down; counting down from 0 completes instead.
  void Run();
  void Stop();
  void SetTime(int value);
  void UpdateText();

 private:
  engine::Routine Tick();

  engine::RoutineId ticking_;
};
