#pragma once
// The play field's boundary: a trigger box over everything the camera shows, and a
// little more. A shot that leaves it is destroyed and its flight ended, so the player
// can fire again.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class Bound : public engine::Component {
 public:
  // How far beyond the visible field a shot may go: past a ball's radius, so a ball is
  // wholly out of sight when it goes.
  static constexpr float MARGIN = 0.5f;

  // Makes the box cover the camera's view (the view can change with the screen).
  void Start() override;
  void Update() override;
  void OnTriggerExit(engine::GameObject& other) override;

 private:
  void FitView();

  engine::Ref<engine::Camera> camera_;
  glm::vec2 size_{0, 0};
  glm::vec2 centre_{0, 0};
};
