/*
 * Collects a transition's rules through chained calls: conditions add up and must all hold, while
 * a later exit time or fade replaces the earlier one.
 */
#include "engine/anim/AnimatorTransition.h"

#include <algorithm>

namespace engine {

AnimatorTransition& AnimatorTransition::OnTrigger(std::string trigger) {
  conditions.push_back({AnimatorCondition::Kind::Trigger, std::move(trigger)});
  return *this;
}

AnimatorTransition& AnimatorTransition::WhenBool(std::string parameter, bool value) {
  conditions.push_back({value ? AnimatorCondition::Kind::BoolTrue : AnimatorCondition::Kind::BoolFalse,
                        std::move(parameter)});
  return *this;
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
  exitTime = std::max(0.0f, normalizedTime);
  return *this;
}

AnimatorTransition& AnimatorTransition::CrossFade(float seconds) {
  fadeDuration = std::max(0.0f, seconds);
  return *this;
}

// Compares names only, whatever the kind, so a trigger sharing its name with a bool condition
// counts as used.
bool AnimatorTransition::Uses(const std::string& parameter) const {
  return std::any_of(conditions.begin(), conditions.end(),
                     [&](const AnimatorCondition& c) { return c.parameter == parameter; });
}

}  // namespace engine
