#pragma once
// A chain of balls rolling along a path for the gallery's level pages: the balls keep a
// ball's width apart, spin as they roll, and start again at the entrance once the front
// reaches the hole. The pusher follows the tail, facing along the path.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace app {

class GalleryChain : public engine::Component {
 public:
  static constexpr float SPACING = 0.52f;
  static constexpr float BALL_RADIUS = 0.26f;

  GalleryChain(std::vector<glm::vec2> path, float speed);

  void AddBall(engine::GameObject& ball, engine::GameObject* shadow);
  void SetPusher(engine::GameObject& pusher) { pusher_ = &pusher; }
  // The point `distance` along the path (clamped to its ends) and the direction there.
  glm::vec2 PointAt(float distance) const;
  glm::vec2 DirectionAt(float distance) const;
  float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }

  void Start() override;
  void Update() override;

 private:
  struct Member {
    engine::Ref<engine::GameObject> ball, shadow;
  };
  void Place();
  std::size_t SegmentAt(float distance) const;

  std::vector<glm::vec2> path_;
  std::vector<float> lengths_;  // path length at each point
  std::vector<Member> balls_;
  engine::Ref<engine::GameObject> pusher_;
  float speed_;
  float head_;
};

}  // namespace app
