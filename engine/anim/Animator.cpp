/*
 * Runs a state machine and turns its current state into poses on scene nodes. A late update first
 * advances time, then takes at most one transition, then writes the poses, and last tells the
 * listeners; the advancing and entering steps only queue notices for that last step. States and
 * fades are held as indices into the state list, which only grows, so they stay valid. Targets are
 * derived from the clips of all states and rebuilt when a state has been added. While a fade runs,
 * the outgoing state keeps its own clock beside the current one.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

Animator& Animator::AddState(std::string name, float speed) {
  AddStateEntry(std::move(name), nullptr, speed);
  return *this;
}

Animator& Animator::AddState(std::string name, AnimationClip clip, float speed) {
  AddStateEntry(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), speed);
  return *this;
}

void Animator::AddStateEntry(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  if (IndexOf(name) >= 0) {
    spdlog::error("Animator: a second state named '{}' is ignored", name);
    return;
  }
  states_.push_back({std::move(name), std::move(clip), std::max(0.0f, speed)});
  if (default_ < 0) {
    default_ = 0;
    current_ = 0;
  }
  targetsDirty_ = true;
}

void Animator::SetDefaultState(const std::string& name) {
  const int index = IndexOf(name);
  if (index < 0) {
    spdlog::error("Animator: no state '{}' to make the default", name);
    return;
  }
  default_ = index;
  // Once started, only the state that disabling returns to changes; before that, the current state
  // follows, so queries already answer with the new default.
  if (!started_) current_ = index;
}

bool Animator::HasState(const std::string& name) const { return IndexOf(name) >= 0; }

int Animator::IndexOf(const std::string& name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

AnimatorTransition& Animator::AddTransition(std::string from, std::string to) {
  // The deque keeps references valid as it grows: callers hold the returned transition, and
  // warnedTransitions_ stores addresses.
  transitions_.push_back({});
  transitions_.back().from = std::move(from);
  transitions_.back().to = std::move(to);
  return transitions_.back();
}

AnimatorTransition& Animator::AddTransitionFromAny(std::string to) {
  transitions_.push_back({});
  transitions_.back().to = std::move(to);
  return transitions_.back();
}

void Animator::SetTrigger(const std::string& name) {
  WarnUnknownParameter(name);
  triggers_.insert(name);
}

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

void Animator::SetBool(const std::string& name, bool value) {
  WarnUnknownParameter(name);
  bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::WarnUnknownParameter(const std::string& name) {
  // Quiet before Start, since transitions that use the name may still be added.
  if (!started_ || warnedParameters_.count(name) != 0) return;
  if (std::any_of(transitions_.begin(), transitions_.end(), [&](const AnimatorTransition& t) { return t.Uses(name); }))
    return;
  warnedParameters_.insert(name);
  spdlog::warn("Animator on '{}': no transition uses the parameter '{}'", Object().Name(), name);
}

bool Animator::IsInState(const std::string& name) const {
  return current_ >= 0 && states_[static_cast<std::size_t>(current_)].name == name;
}

std::string Animator::CurrentStateName() const {
  return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : std::string{};
}

const AnimationClip* Animator::CurrentClip() const {
  return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].clip.get() : nullptr;
}

float Animator::NormalizedTime() const {
  const AnimationClip* clip = CurrentClip();
  if (clip == nullptr || clip->Length() <= 0) return 1;
  // Not capped at 1: a one-shot clip of 0.5 s gives 4 after 2 s.
  return static_cast<float>(time_ / clip->Length());
}

bool Animator::ExitTimeReached(float exitTime) const {
  const AnimationClip* clip = CurrentClip();
  if (clip == nullptr || clip->Length() <= 0) return true;
  // Played time is not wrapped, so on a looping 2 s clip an exit time of 1.5 is reached at 3 s, in
  // the second pass. The epsilon absorbs rounding in summed frame times.
  return time_ + Time::EPSILON >= static_cast<double>(exitTime) * clip->Length();
}

void Animator::BuildTargets() {
  targetsDirty_ = false;
  std::vector<std::string> paths;
  for (const State& s : states_)
    if (s.clip)
      for (std::string& p : s.clip->TargetPaths())
        if (std::find(paths.begin(), paths.end(), p) == paths.end()) paths.push_back(std::move(p));
  std::vector<AnimatorTarget> targets;
  for (const std::string& path : paths) {
    const bool ownsTint = std::any_of(states_.begin(), states_.end(),
                                      [&](const State& s) { return s.clip && s.clip->AnimatesTint(path); });
    // Targets kept from before keep their rest pose.
    auto kept = std::find_if(targets_.begin(), targets_.end(), [&](const AnimatorTarget& t) {
      return t.Path() == path && t.OwnsTint() == ownsTint;
    });
    targets.push_back(kept != targets_.end() ? std::move(*kept) : AnimatorTarget(path, ownsTint));
  }
  targets_ = std::move(targets);
}

void Animator::Start() {
  started_ = true;
  for (const AnimatorTransition& t : transitions_) {
    if (t.from && IndexOf(*t.from) < 0)
      spdlog::warn("Animator on '{}': a transition leaves the unknown state '{}'", Object().Name(), *t.from);
  }
  BuildTargets();
  // Binding here records the rest poses before the first pose is written over them.
  for (AnimatorTarget& target : targets_) target.Bind(Object());
  if (default_ >= 0) Enter(default_, 0);
  skipAdvance_ = true;
}

void Animator::LateUpdate() {
  if (current_ < 0) return;
  if (targetsDirty_) BuildTargets();
  // Time moves before transitions are tried, so an exit time reached in this frame counts now, and
  // a state entered below is still at 0 when posed.
  if (!skipAdvance_) Advance(Time::deltaTime * std::max(0.0f, speed));
  skipAdvance_ = false;
  if (const AnimatorTransition* t = ChooseTransition()) Take(*t);
  ApplyPose();
  Notify();
}

void Animator::Advance(float dt) {
  const State& state = states_[static_cast<std::size_t>(current_)];
  const double before = time_;
  time_ += static_cast<double>(dt) * state.speed;
  if (state.clip) {
    const double length = state.clip->Length();
    if (state.clip->IsLooping() && length > 0) {
      // Compares completed passes: with length 2, going from 1.9 to 2.1 changes the floor from 0
      // to 1 and queues one notice. A long frame that crosses several ends still queues one.
      if (std::floor((time_ + Time::EPSILON) / length) > std::floor((before + Time::EPSILON) / length))
        notices_.emplace_back(Notice::Finished, state.name);
    } else if (!clipFinished_ && time_ + Time::EPSILON >= length) {
      clipFinished_ = true;
      notices_.emplace_back(Notice::Finished, state.name);
    }
  }
  if (fadeFrom_ >= 0) {
    // The outgoing clock follows its own state's speed, while the fade's length is measured
    // without either state's speed.
    fadeFromTime_ += static_cast<double>(dt) * states_[static_cast<std::size_t>(fadeFrom_)].speed;
    fadeElapsed_ += dt;
    if (fadeElapsed_ + Time::EPSILON >= fadeDuration_) fadeFrom_ = -1;
  }
}

bool Animator::Reachable(const AnimatorTransition& t) {
  if (IndexOf(t.to) >= 0) return true;
  if (warnedTransitions_.insert(&t).second)
    spdlog::warn("Animator on '{}': a transition leads to the unknown state '{}' and is never taken", Object().Name(),
                 t.to);
  return false;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    switch (c.kind) {
      case AnimatorCondition::Kind::Trigger:
        if (triggers_.count(c.parameter) == 0) return false;
        break;
      case AnimatorCondition::Kind::BoolTrue:
        if (!GetBool(c.parameter)) return false;
        break;
      case AnimatorCondition::Kind::BoolFalse:
        if (GetBool(c.parameter)) return false;
        break;
    }
  }
  return !t.exitTime || ExitTimeReached(*t.exitTime);
}

const AnimatorTransition* Animator::ChooseTransition() {
  const std::string& current = states_[static_cast<std::size_t>(current_)].name;
  // Without the check against the current state, a condition that stays true, such as a bool,
  // would re-enter the state each frame. The second loop has no such check, so a transition from a
  // state to itself restarts it.
  for (const AnimatorTransition& t : transitions_)
    if (!t.from && t.to != current && ConditionsHold(t) && Reachable(t)) return &t;
  for (const AnimatorTransition& t : transitions_)
    if (t.from && *t.from == current && ConditionsHold(t) && Reachable(t)) return &t;
  return nullptr;
}

void Animator::Take(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions)
    if (c.kind == AnimatorCondition::Kind::Trigger) triggers_.erase(c.parameter);
  Enter(IndexOf(t.to), t.fadeDuration);
}

void Animator::Enter(int state, float fade) {
  if (fade > 0 && current_ >= 0) {
    // Saved before current_ and time_ are overwritten. Only one outgoing state is kept, so a new
    // fade during a fade starts from the current state alone.
    fadeFrom_ = current_;
    fadeFromTime_ = time_;
    fadeDuration_ = fade;
    fadeElapsed_ = 0;
  } else {
    fadeFrom_ = -1;
  }
  current_ = state;
  time_ = 0;
  clipFinished_ = false;
  notices_.emplace_back(Notice::Entered, states_[static_cast<std::size_t>(state)].name);
}

NodeOffset Animator::OffsetOf(int state, double time, const std::string& path) const {
  const State& s = states_[static_cast<std::size_t>(state)];
  if (!s.clip) return {};
  return NodeOffset::FromSample(s.clip->Sample(static_cast<float>(time), path));
}

void Animator::ApplyPose() {
  bool tinted = false;
  for (AnimatorTarget& target : targets_) {
    if (target.Bind(Object()) == nullptr) continue;
    NodeOffset offset = OffsetOf(current_, time_, target.Path());
    // Enter starts a fade only with a positive duration, so this does not divide by zero; 0.1 s
    // into a 0.4 s fade the weight is 0.25.
    if (fadeFrom_ >= 0)
      offset = NodeOffset::Blend(OffsetOf(fadeFrom_, fadeFromTime_, target.Path()), offset,
                                 std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f));
    target.Apply(offset);
    tinted = tinted || target.OwnsTint();
  }
  if (!tinted) return;
  // A second pass, because composing multiplies ancestor tints and needs each target's colour
  // written first.
  for (AnimatorTarget& target : targets_)
    if (target.OwnsTint())
      if (GameObject* node = target.Bind(Object())) AnimatedTint::Compose(*node);
}

void Animator::Notify() {
  // Taken out first, so a listener that disables the animator, which clears notices_, does not
  // disturb this loop.
  auto notices = std::move(notices_);
  notices_.clear();
  for (const auto& [kind, name] : notices) {
    if (kind == Notice::Entered)
      onStateEntered(name);
    else
      onClipFinished(name);
  }
}

void Animator::OnDisable() {
  triggers_.clear();
  notices_.clear();
  fadeFrom_ = -1;
  // Set directly rather than through Enter, so no entered notice is queued; skipAdvance_ below
  // keeps the next late update from moving its time off 0.
  if (default_ >= 0) current_ = default_;
  time_ = 0;
  clipFinished_ = false;
  skipAdvance_ = true;
  // A destroyed object gets only the bookkeeping reset; its nodes are left alone.
  if (Object().IsDestroyed()) return;
  for (AnimatorTarget& target : targets_) target.Restore();
  for (AnimatorTarget& target : targets_)
    if (target.OwnsTint())
      if (GameObject* node = target.Bind(Object())) AnimatedTint::Compose(*node);
}

}  // namespace engine
