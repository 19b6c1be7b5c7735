#pragma once
// The countdown on a time-bomb ball: it starts at 6, 7 or 8, shows each digit for as
// many seconds as the digit says, and at zero ends the level (lost unless it is already
// won). Removing the ball stops it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "looks/art/BallLook.h"

class BombTime : public engine::Component {
 public:
  static constexpr int FIRST_MIN = 6, FIRST_MAX = 8;

  std::vector<engine::BallLook> so;  // the ball's look with each digit, index = digit
  int first = 0;                     // the starting number; drawn from 6 to 8 when 0
  int shown = -1;                    // the digit on show

  void Start() override;

 private:
  engine::Routine Countdown(int n);
};
