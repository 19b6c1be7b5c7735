#pragma once
// A developer's shortcut placed in a scene: on its first frame it can set the ruby
// balance, set the unlocked level and clear the whole store, in that order.
#include "engine/core/Component.h"

class DevelopmentOnly : public engine::Component {
 public:
  bool setRuby = false;
  int ruby = 0;
  bool setUnlockLevel = false;
  int unlockLevel = 1;
  bool clearAllPrefs = false;

  void Start() override;
};
