#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

float TrackEntry::AnimationTime() const {
  if (duration_ <= 0 || trackTime_ <= 0) return 0;
  if (!loop_) return static_cast<float>(std::min<double>(trackTime_, duration_));
  // A pass that summed steps leave a hair short of its end counts as ended.
  const double into = std::fmod(trackTime_, static_cast<double>(duration_));
  return static_cast<float>(into + Time::EPSILON >= duration_ ? 0.0 : into);
}

bool TrackEntry::IsComplete() const { return started_ && trackTime_ + Time::EPSILON >= duration_; }

}  // namespace engine
