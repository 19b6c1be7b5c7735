#pragma once
// A switch made of two buttons: only `on` is active while it is on, only `off` while off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class ToggleButton : public engine::Component {
 public:
  engine::Ref<engine::Button> on;
  engine::Ref<engine::Button> off;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void Toggle() { SetIsOn(!isOn); }

 private:
  bool isOn = false;
};
