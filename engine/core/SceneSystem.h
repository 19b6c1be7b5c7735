#pragma once
// A per-scene service stepped after LateUpdate (frame step 7), such as the physics world.

namespace engine {

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void Step(float dt) = 0;
};

}  // namespace engine
