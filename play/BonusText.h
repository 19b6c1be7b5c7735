#pragma once
// The "+1000" that floats up where a bonus was earned: it holds for 0.7 s, fades out over
// 0.3 s and goes.
#include <string>

#include "engine/core/Component.h"

class BonusText : public engine::Component {
 public:
  static constexpr float HOLD = 0.7f, FADE = 0.3f;
  static constexpr float RISE = 0.6f;  // units it floats up while it shows

  std::string text;
  float alpha = 1;

  void Start() override;
  void Update() override;
  void OnUpdate(float value) { alpha = value; }
};
