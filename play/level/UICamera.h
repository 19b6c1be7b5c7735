#pragma once
// The play field's adaptive camera. Its width and height bound where items may appear.
#include "engine/core/Ref.h"
#include "play/level/CCamera.h"

class UICamera : public CCamera {
 public:
  static inline engine::Ref<UICamera> instance;

  void Awake() override;
};
