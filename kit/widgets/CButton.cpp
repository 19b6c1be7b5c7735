/*
 * Switches a button between its two looks and sets its label, passing over any reference that is
 * empty.
 */
#include "kit/widgets/CButton.h"

void CButton::SetActiveSprite(bool active) {
  isActive = active;
  if (engine::Button* pressable = button.Get()) pressable->interactable = active;
  if (engine::UiText* text = buttonText.Get()) text->color = active ? activeTextColor : inActiveTextColor;
  const std::vector<engine::Sprite>& pictures = active ? activeSprites : inactiveSprites;
  // Ends with the shorter list: given 3 images and 2 pictures, the third image is left alone.
  for (std::size_t i = 0; i < images.size() && i < pictures.size(); ++i)
    if (engine::UiImage* image = images[i].Get()) image->sprite = pictures[i];
}

void CButton::SetText(const std::string& text) {
  if (engine::UiText* label = buttonText.Get()) label->text = text;
}
