#pragma once
// Tweens: a value, a position or a position along points, changed over a time (or at a
// speed) with an ease and a loop type, with per-step and completion callbacks.
//
//   Tween::Value(*this, 4.0f, 1.0f, 2.5f, [this](float v) { speed = v; })
//       .SetEase(Ease::Linear).OnComplete([this] { tweeningTo.reset(); });
//
// A tween made during a frame takes its first step on the next frame, so its elapsed
// time is always the game time passed since it was made. It is dropped, without its
// completion callback, when its owner leaves the scene or on StopAll.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ease.h"
#include "engine/core/Owner.h"

namespace engine {

class GameObject;

enum class LoopType { None, Loop, PingPong };

namespace detail {
struct TweenState;
}

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  TweenHandle& SetEase(Ease ease);
  // `loops` counts legs (a ping-pong there and back is 2); -1 repeats forever.
  TweenHandle& SetLoops(LoopType type, int loops = -1);
  // The duration given was a speed, in units (of value or distance) per second.
  TweenHandle& SetSpeedBased();
  TweenHandle& SetDelay(float seconds);
  TweenHandle& OnStep(std::function<void()> callback);
  TweenHandle& OnComplete(std::function<void()> callback);

  bool IsActive() const;
  float Duration() const;
  float Elapsed() const;
  // Stops the tween; with `complete` it jumps to its end and calls its completion.
  void Kill(bool complete = false);

 private:
  std::weak_ptr<detail::TweenState> state_;
};

class TweenRunner {
 public:
  TweenHandle Add(std::shared_ptr<detail::TweenState> state);
  void StopAll(const Owner& owner, bool complete = false);
  bool IsTweening(const Owner& owner) const;
  // Advances every tween by the frame's delta (frame step 5).
  void Step();
  void Purge();
  std::size_t Count() const;

 private:
  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

class Tween {
 public:
  static TweenHandle Value(const Owner& owner, float from, float to, float duration,
                           std::function<void(float)> setter);
  // World position of `object`, from where it stands now.
  static TweenHandle Move(GameObject& object, const glm::vec3& to, float duration);
  static TweenHandle MoveLocal(GameObject& object, const glm::vec3& to, float duration);
  // Along the polyline from the object's position through `points`, at even speed.
  static TweenHandle MovePath(GameObject& object, std::vector<glm::vec3> points, float duration);
  static TweenHandle Scale(GameObject& object, const glm::vec3& to, float duration);
  static void StopAll(const Owner& owner, bool complete = false);
  static bool IsTweening(const Owner& owner);
};

}  // namespace engine
