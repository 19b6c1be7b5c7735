#pragma once
// The base of the game's buttons: on its first frame it takes the Button on its own object
// and answers its clicks with OnButtonClick(), which in the base plays the click sound.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class MyButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;

  void Start() override;
  virtual void OnButtonClick();
};
