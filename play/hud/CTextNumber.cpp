/*
 * Stores a number and writes it into its object's UiText, if any.
 */
#include "play/hud/CTextNumber.h"

#include <string>

#include "engine/core/GameObject.h"

void CTextNumber::SetNumber(int value) {
  number_ = value;
  if (auto* text = GetComponent<engine::UiText>()) text->text = std::to_string(number_);
}
