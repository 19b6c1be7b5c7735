#pragma once
// Small helpers that keep an object in place or turn it.
// - CollisionTrigger: tells its optional callbacks of objects entering and leaving its
//   trigger (the game's contacts are all triggers).
// - LimitPosition: after every update of the frame, x and y stay inside the box
//   [minXAndY, maxXAndY]; z is kept.
// - Rb2DFollowTarget: its body goes where `target` is, on each physics step.
// - DontRotate: the object never turns. CRotate: turns `speed` degrees a second about the
//   viewing axis (counter-clockwise for a positive speed).
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CollisionTrigger : public engine::Component {
 public:
  std::function<void(engine::GameObject&)> onTriggerEnter, onTriggerExit;

  void OnTriggerEnter(engine::GameObject& other) override {
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerExit(engine::GameObject& other) override {
    if (onTriggerExit) onTriggerExit(other);
  }
};

class LimitPosition : public engine::Component {
 public:
  glm::vec2 minXAndY{0}, maxXAndY{0};

  void LateUpdate() override;
};

class Rb2DFollowTarget : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;

  // Sets the body's velocity so that this frame's physics step lands it on the target.
  void Update() override;
};

class DontRotate : public engine::Component {
 public:
  void Update() override;
};

class CRotate : public engine::Component {
 public:
  float speed = 0;

  void Update() override;
};
