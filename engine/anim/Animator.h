#pragma once
// A state machine of named states, each playing a clip (or none) at its own speed, moved
// between states by triggers and bools:
//
//   auto& anim = dialog.AddComponent<Animator>();
//   anim.AddState("Idle");
//   anim.AddState("Show", AnimationClip("show", 0.3f).Scale({{0, 0.6f}, {0.2f, 1.08f}, {0.3f, 1}}));
//   anim.AddTransition("Idle", "Show").OnTrigger("show");
//   anim.AddTransition("Show", "Idle").AfterClip();
//   ...
//   if (anim.IsIdle()) anim.SetTrigger("show");
//
// Rules:
// - The first state added is the default; the animator is in it from the start (so it can
//   be asked, and given triggers, before its first frame).
// - It runs in LateUpdate, after the frame's Update, routines, timers and tweens, so what
//   game code set during the frame is shown in that frame. Each frame it advances the
//   state's time by deltaTime x speed x the state's speed, takes at most one transition,
//   and writes the pose. A state entered in a frame is shown at time 0 in that frame.
// - Transitions from any state are tried first, then those of the current state, each in
//   the order added; the first whose conditions all hold (and whose exit time is reached)
//   is taken. A trigger stays set until a transition that names it is taken, which clears
//   it (or until ResetTrigger). Bools keep their value.
// - A state without a clip counts as finished at once (normalized time 1) and leaves its
//   nodes at rest. Properties the current clip does not animate are at rest too.
// - Poses are offsets from each node's rest pose (see AnimatorTarget): scale multiplies,
//   position offsets add, rotation adds. Colour and alpha go through AnimatedTint, so the
//   drawables below multiply the tints of every animated node above them. Only animators
//   whose clips have colour or alpha curves touch animatedTint.
// - A cross-fade blends from the old state's pose to the new one's over its time (scaled
//   by `speed`); both states keep playing meanwhile. The new state is current at once.
// - speed 0 freezes time (triggers are still taken); negative speeds count as 0.
// - onClipFinished(state) fires when the current state's clip reaches its end: once for a
//   clip that does not loop, at each loop's end for one that does. onStateEntered(state)
//   fires on every state entered, the default one included. Both fire at the end of the
//   animator's LateUpdate, so a listener may set triggers (seen on the next frame).
// - When the animator is disabled or its object made inactive, its nodes go back to rest,
//   and it returns to the default state with no trigger set and bools kept.
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorTarget.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Animator : public Component {
 public:
  static constexpr const char* IDLE_STATE = "Idle";

  Animator& AddState(std::string name, float speed = 1);
  Animator& AddState(std::string name, AnimationClip clip, float speed = 1);
  void SetDefaultState(const std::string& name);
  bool HasState(const std::string& name) const;
  // The returned transition stays valid for the animator's life.
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddTransitionFromAny(std::string to);

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  bool IsInState(const std::string& name) const;
  // The state named "Idle" is current.
  bool IsIdle() const { return IsInState(IDLE_STATE); }
  // Empty when the animator has no states.
  std::string CurrentStateName() const;
  // Seconds the current state has played (scaled by the speeds).
  float StateTime() const { return static_cast<float>(time_); }
  // Played time over the clip's length: 0.5 halfway through the first pass, 2.5 halfway
  // through the third pass of a loop; 1 for a state without a clip.
  float NormalizedTime() const;
  // The current state's clip, or null.
  const AnimationClip* CurrentClip() const;
  bool IsInTransition() const { return fadeFrom_ >= 0; }

  float speed = 1;
  Event<const std::string&> onStateEntered;
  Event<const std::string&> onClipFinished;

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed;
  };
  enum class Notice { Entered, Finished };

  int IndexOf(const std::string& name) const;
  void AddStateEntry(std::string name, std::shared_ptr<const AnimationClip> clip, float speed);
  void BuildTargets();
  void Advance(float dt);
  const AnimatorTransition* ChooseTransition();
  bool Reachable(const AnimatorTransition& t);
  bool ExitTimeReached(float exitTime) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Take(const AnimatorTransition& t);
  void Enter(int state, float fade);
  void ApplyPose();
  NodeOffset OffsetOf(int state, double time, const std::string& path) const;
  void Notify();
  void WarnUnknownParameter(const std::string& name);

  std::vector<State> states_;
  std::deque<AnimatorTransition> transitions_;
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::set<std::string, std::less<>> warnedParameters_;
  std::set<const AnimatorTransition*> warnedTransitions_;
  std::vector<AnimatorTarget> targets_;
  bool targetsDirty_ = true;

  int default_ = -1;
  int current_ = -1;
  double time_ = 0;
  bool skipAdvance_ = false;  // the state was entered outside LateUpdate this frame
  bool clipFinished_ = false;  // onClipFinished was sent for this pass of a one-shot clip
  int fadeFrom_ = -1;  // the state being faded out of, or -1
  double fadeFromTime_ = 0;
  float fadeDuration_ = 0;
  float fadeElapsed_ = 0;
  bool started_ = false;
  std::vector<std::pair<Notice, std::string>> notices_;
};

}  // namespace engine
