#pragma once
// One arrow of an animator's state machine: from a state (or from any state) to a state,
// taken when every condition holds and, with an exit time, once the current state has
// played that far. Built by chaining on the value Animator::AddTransition returns:
//
//   animator.AddTransition("Idle", "Show").OnTrigger("show");
//   animator.AddTransition("Show", "Idle").AfterClip();
//   animator.AddTransitionFromAny("Hidden").WhenBool("visible", false).CrossFade(0.1f);
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AnimatorCondition {
  enum class Kind { Trigger, BoolTrue, BoolFalse };
  Kind kind;
  std::string parameter;
};

struct AnimatorTransition {
  std::optional<std::string> from;  // empty: from any state (never into the state it is in)
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // Normalized time of the current state (1 = its clip has played once) that must be
  // reached before the transition is taken.
  std::optional<float> exitTime;
  float fadeDuration = 0;  // seconds of cross-fade from the old state's pose to the new one's

  AnimatorTransition& OnTrigger(std::string trigger);
  AnimatorTransition& WhenBool(std::string parameter, bool value);
  AnimatorTransition& AfterExitTime(float normalizedTime);
  // Taken once the current clip has finished (exit time 1).
  AnimatorTransition& AfterClip() { return AfterExitTime(1.0f); }
  AnimatorTransition& CrossFade(float seconds);

  bool Uses(const std::string& parameter) const;
};

}  // namespace engine
