#pragma once
#include <cstdint>

namespace engine {

// The game clock. It advances only by the scene's fixed steps, so a run with the same
// seed and input has the same times in every frame.
class Time {
 public:
  static constexpr float FIXED_DELTA = 1.0f / 60.0f;
  // Waits compare against this slack so that summed steps of 1/60 s reach round times.
  static constexpr double EPSILON = 1e-6;

  static inline double time = 0.0;          // seconds of game time since the start
  static inline float deltaTime = 0.0f;     // duration of the current step
  static inline std::int64_t frameCount = 0;  // steps taken so far

  static void Reset() {
    time = 0.0;
    deltaTime = 0.0f;
    frameCount = 0;
    fixedSteps_ = 0;
    otherTime_ = 0.0;
  }
  static void Advance(float dt) {
    deltaTime = dt;
    // Fixed steps are counted, not summed, so game time after n steps is exactly n / 60.
    if (dt == FIXED_DELTA)
      ++fixedSteps_;
    else
      otherTime_ += dt;
    time = static_cast<double>(fixedSteps_) / 60.0 + otherTime_;
    ++frameCount;
  }

 private:
  static inline std::int64_t fixedSteps_ = 0;
  static inline double otherTime_ = 0.0;
};

}  // namespace engine
