#pragma once
// A two-state button that shows the `on` or `off` picture on its own image. A click plays
// the click sound and flips it.
#include "engine/render/Sprite.h"
#include "kit/widgets/MyButton.h"

class TButton : public MyButton {
 public:
  engine::Sprite on;
  engine::Sprite off;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void OnButtonClick() override;

 protected:
  bool isOn = false;

 private:
  void ShowPicture();
};
