/*
 * Keeps state and picture in step: a click's flip also goes through SetIsOn, which redraws the
 * image.
 */
#include "kit/widgets/TButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"

void TButton::SetIsOn(bool value) {
  isOn = value;
  ShowPicture();
}

void TButton::OnButtonClick() {
  MyButton::OnButtonClick();
  SetIsOn(!isOn);
}

void TButton::ShowPicture() {
  if (engine::UiImage* image = GetComponent<engine::UiImage>()) image->sprite = isOn ? on : off;
}
