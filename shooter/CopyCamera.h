#pragma once
// A camera that keeps another camera's zoom: every frame, while `copySize` is set, its own
// camera (found on its first frame) shows the same half height as `target`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class CopyCamera : public engine::Component {
 public:
  engine::Ref<engine::Camera> target;
  bool copySize = false;
  engine::Ref<engine::Camera> cam;

  void Start() override;
  void Update() override;
};
