#pragma once
// Small movers that bring gallery pictures to life.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SequenceSprite;
class Skeleton;
}  // namespace engine

namespace app {

class GalleryLabel;

// Turns its object about z at a steady rate (a rolling ball).
class GallerySpinner : public engine::Component {
 public:
  explicit GallerySpinner(float degreesPerSecond) : speed_(degreesPerSecond) {}
  void Update() override;

 private:
  float speed_;
};

// Restarts a one-shot effect every `period` seconds, the first time after `delay`.
class GalleryRepeater : public engine::Component {
 public:
  GalleryRepeater(engine::SequenceSprite& effect, float period, float delay = 0)
      : effect_(&effect), period_(period), elapsed_(period - delay) {}
  void Update() override;

 private:
  engine::Ref<engine::SequenceSprite> effect_;
  float period_;
  float elapsed_;
};

// Plays a rig's animations one after another, `period` seconds each, and names the one
// playing on a label.
class GalleryRigCycler : public engine::Component {
 public:
  GalleryRigCycler(engine::Skeleton& skeleton, std::vector<std::string> animations, float period, GalleryLabel* label);
  void Start() override;
  void Update() override;

 private:
  void Play(std::size_t index);

  engine::Ref<engine::Skeleton> skeleton_;
  std::vector<std::string> animations_;
  float period_;
  engine::Ref<GalleryLabel> label_;
  std::string labelPrefix_;
  float elapsed_ = 0;
  std::size_t index_ = 0;
};

// Calls `tick(n)` once a second with n = 0, 1, 2, ... (digits counting, moods cycling).
class GalleryTicker : public engine::Component {
 public:
  GalleryTicker(float interval, std::function<void(int)> tick) : interval_(interval), tick_(std::move(tick)) {}
  void Start() override { tick_(0); }
  void Update() override;

 private:
  float interval_;
  std::function<void(int)> tick_;
  float elapsed_ = 0;
  int count_ = 0;
};

}  // namespace app
