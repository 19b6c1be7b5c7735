#pragma once
// An obstacle's projectile: it stands until Move(), then flies at `speed` along
// `direction` (units per second). Once it is more than MARGIN beyond the screen it stops
// and raises `onDestroy` for its owner to remove it; with nobody listening it removes
// itself.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Projectile : public engine::Component {
 public:
  static constexpr float MARGIN = 0.5f;
  enum class State { STAND = 0, MOVE = 1 };

  float speed = 0;
  glm::vec3 direction{0};
  State state = State::STAND;
  engine::Event<Projectile&> onDestroy;

  void Move() { state = State::MOVE; }
  void Update() override;
};
