/*
 * Animates values over game time by handing an eased progress to an apply function on each frame.
 * The Tween functions read the start value when called, pack it with the target into a TweenState
 * and add that to the runner of the owner's scene. TweenRunner::Step advances the states, and
 * Finish ends them, whether they run out or are stopped through a handle or StopAll. The runner
 * holds the states and handles only lock them, so a setter used on a tween that is gone does
 * nothing.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
// The state of one tween. elapsed covers the current pass only, and loops counts the passes left:
// 1 is the last one, while 0 or less never runs out. When speedBased is set, duration holds a
// speed in units per second.
struct TweenState {
  TweenState(const Owner& o, std::function<void(float)> a) : owner(o), apply(std::move(a)) {}
  Owner owner;
  // Writes the state at eased progress p in [0, 1] (it may overshoot for back and elastic).
  std::function<void(float)> apply;
  float length = 1;  // the distance covered, for speed-based tweens
  float duration = 0;
  float elapsed = 0;
  float delay = 0;
  Ease ease = Ease::OutSine;
  LoopType loopType = LoopType::None;
  int loops = 1;
  bool forward = true;
  bool speedBased = false;
  bool finished = false;
  std::int64_t createdFrame = 0;
  std::function<void()> onStep;
  std::function<void()> onComplete;

  // A length of 10 at speed 2 takes 5 seconds. A speed of 0 or less gives 0, which Step treats as
  // a pass that is over at once.
  float EffectiveDuration() const { return speedBased ? (duration > 0 ? length / duration : 0) : duration; }
};
}  // namespace detail

using detail::TweenState;

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto s = state_.lock()) s->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetLoops(LoopType type, int loops) {
  if (auto s = state_.lock()) {
    s->loopType = type;
    s->loops = type == LoopType::None ? 1 : loops;
  }
  return *this;
}
TweenHandle& TweenHandle::SetSpeedBased() {
  if (auto s = state_.lock()) s->speedBased = true;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto s = state_.lock()) s->delay = seconds;
  return *this;
}
TweenHandle& TweenHandle::OnStep(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onStep = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onComplete = std::move(callback);
  return *this;
}
bool TweenHandle::IsActive() const {
  auto s = state_.lock();
  return s && !s->finished && s->owner.Alive();
}
float TweenHandle::Duration() const {
  auto s = state_.lock();
  return s ? s->EffectiveDuration() : 0;
}
float TweenHandle::Elapsed() const {
  auto s = state_.lock();
  return s ? s->elapsed : 0;
}

namespace {
// Ends a tween once. Without `complete` the value stays where it is; with it the end value is
// applied before the callbacks run. Nothing is applied for an owner that has left, because the
// apply functions hold plain pointers to their objects.
void Finish(TweenState& s, bool complete) {
  if (s.finished) return;
  // Set before the callbacks, so a Kill from inside one of them returns at the check above.
  s.finished = true;
  if (!complete || !s.owner.Alive()) return;
  // A backward pass ends at progress 0, which is the start value.
  s.apply(ApplyEase(s.ease, s.forward ? 1.0f : 0.0f));
  if (s.onStep) s.onStep();
  if (s.onComplete) s.onComplete();
}
}  // namespace

void TweenHandle::Kill(bool complete) {
  if (auto s = state_.lock()) Finish(*s, complete);
}

TweenHandle TweenRunner::Add(std::shared_ptr<TweenState> state) {
  // Step skips a tween during the frame that created it, so settings chained onto the returned
  // handle are in place before it first moves.
  state->createdFrame = Time::frameCount;
  tweens_.push_back(state);
  return TweenHandle(state);
}

// Finished tweens stay in the list until the next Purge; the queries and Step pass over them by
// their flag.
void TweenRunner::StopAll(const Owner& owner, bool complete) {
  // Completion callbacks may start new tweens on the same owner; those survive.
  const auto snapshot = tweens_;
  for (const auto& s : snapshot)
    if (!s->finished && s->owner.Matches(owner)) Finish(*s, complete);
}

bool TweenRunner::IsTweening(const Owner& owner) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& s) { return !s->finished && s->owner.Alive() && s->owner.Matches(owner); });
}

void TweenRunner::Step() {
  const float dt = Time::deltaTime;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // A copy of the pointer, since callbacks may add tweens and make the vector reallocate, which
    // would invalidate a reference into it.
    std::shared_ptr<TweenState> s = tweens_[i];
    if (s->finished || !s->owner.Alive() || Time::frameCount <= s->createdFrame) continue;
    float step = dt;
    if (s->delay > 0) {
      // A delay that ends within a step passes the rest on: with 0.01 s left and a step of 0.0167
      // s, the tween advances by 0.0067 s.
      const float used = std::min(s->delay, step);
      s->delay -= used;
      step -= used;
      if (step <= 0) continue;
    }
    const float duration = s->EffectiveDuration();
    s->elapsed += step;
    // The slack ends a pass on the expected frame even when the summed float steps fall just short
    // of the duration.
    if (duration <= 0 || s->elapsed + static_cast<float>(Time::EPSILON) >= duration) {
      const bool last = s->loops == 1;
      if (last) {
        Finish(*s, true);
        continue;
      }
      s->apply(ApplyEase(s->ease, s->forward ? 1.0f : 0.0f));
      if (s->onStep) s->onStep();
      // Only positive counts go down, so 0 or a negative count repeats until the tween is stopped
      // or its owner leaves.
      if (s->loops > 0) --s->loops;
      s->elapsed = duration > 0 ? std::fmod(s->elapsed, duration) : 0;
      // With two loops, PingPong runs 0 to 1 and then 1 to 0, and finishes on the start value.
      if (s->loopType == LoopType::PingPong) s->forward = !s->forward;
      continue;
    }
    const float t = s->elapsed / duration;
    // The backward pass feeds 1 - t into the ease, so it retraces the forward curve in reverse.
    s->apply(ApplyEase(s->ease, s->forward ? t : 1 - t));
    if (s->onStep) s->onStep();
  }
  Purge();
}

void TweenRunner::Purge() {
  std::erase_if(tweens_, [](const auto& s) { return s->finished || !s->owner.Alive(); });
}

std::size_t TweenRunner::Count() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                [](const auto& s) { return !s->finished && s->owner.Alive(); }));
}

namespace {

TweenHandle Launch(GameObject& object, TweenState state) {
  return object.GetScene().Tweens().Add(std::make_shared<TweenState>(std::move(state)));
}

TweenState Make(const Owner& owner, float duration, float length, std::function<void(float)> apply) {
  TweenState s(owner, std::move(apply));
  s.duration = duration;
  s.length = length;
  return s;
}

}  // namespace

// The length is the absolute difference, so a speed-based tween from 10 to 4 at speed 3 takes 2
// seconds.
TweenHandle Tween::Value(const Owner& owner, float from, float to, float duration, std::function<void(float)> setter) {
  return Launch(*owner.Object(), Make(owner, duration, std::fabs(to - from),
                                      [from, to, setter = std::move(setter)](float p) { setter(from + (to - from) * p); }));
}

// The start is the position at the time of this call, even if a delay is set afterwards. The
// object is also the owner, and the owner checks in Step and Finish guard the plain pointer kept
// here.
TweenHandle Tween::Move(GameObject& object, const glm::vec3& to, float duration) {
  const glm::vec3 from = object.Position();
  GameObject* o = &object;
  return Launch(object, Make(object, duration, glm::length(to - from),
                             [o, from, to](float p) { o->SetPosition(from + (to - from) * p); }));
}

TweenHandle Tween::MoveLocal(GameObject& object, const glm::vec3& to, float duration) {
  const glm::vec3 from = object.LocalPosition();
  GameObject* o = &object;
  return Launch(object, Make(object, duration, glm::length(to - from),
                             [o, from, to](float p) { o->SetLocalPosition(from + (to - from) * p); }));
}

// Moves along straight segments at a rate set by distance, not by the number of points. The
// current position becomes the first point, so an empty list just holds the object in place.
TweenHandle Tween::MovePath(GameObject& object, std::vector<glm::vec3> points, float duration) {
  points.insert(points.begin(), object.Position());
  std::vector<float> cumulative(points.size(), 0.0f);
  // Holds the distance from the start to each point. Points at 0, 3 and 7 on a line give 0, 3, 7;
  // progress 0.5 is then distance 3.5, which lies 0.125 along the second segment.
  for (std::size_t i = 1; i < points.size(); ++i)
    cumulative[i] = cumulative[i - 1] + glm::length(points[i] - points[i - 1]);
  const float total = cumulative.back();
  GameObject* o = &object;
  auto apply = [o, points = std::move(points), cumulative = std::move(cumulative), total](float p) {
    if (points.size() < 2) return o->SetPosition(points.front());
    // Clamped, so an ease that overshoots stops at the ends of the path, whereas Move goes past
    // its target.
    const float d = std::clamp(p, 0.0f, 1.0f) * total;
    std::size_t i = 1;
    while (i + 1 < points.size() && cumulative[i] < d) ++i;
    const float span = cumulative[i] - cumulative[i - 1];
    // Two equal points make a segment of length 0; taking its end avoids a division by zero.
    const float u = span > 0 ? (d - cumulative[i - 1]) / span : 1.0f;
    o->SetPosition(points[i - 1] + (points[i] - points[i - 1]) * u);
  };
  return Launch(object, Make(object, duration, total, std::move(apply)));
}

TweenHandle Tween::Scale(GameObject& object, const glm::vec3& to, float duration) {
  const glm::vec3 from = object.LocalScale();
  GameObject* o = &object;
  return Launch(object, Make(object, duration, glm::length(to - from),
                             [o, from, to](float p) { o->SetLocalScale(from + (to - from) * p); }));
}

void Tween::StopAll(const Owner& owner, bool complete) {
  owner.Object()->GetScene().Tweens().StopAll(owner, complete);
}

bool Tween::IsTweening(const Owner& owner) { return owner.Object()->GetScene().Tweens().IsTweening(owner); }

}  // namespace engine
