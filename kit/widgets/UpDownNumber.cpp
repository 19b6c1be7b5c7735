#include "kit/widgets/UpDownNumber.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "kit/sound/Sound.h"
#include "kit/store/SaturatingAdd.h"
#include "kit/widgets/LabelText.h"

void UpDownNumber::Start() { SetNumber(number); }

void UpDownNumber::SetNumber(int value) {
  number = value;
  SetLabelText(*this, hasLimit ? std::to_string(number) + "/" + std::to_string(max) : std::to_string(number));
  onNumberChanged.Invoke();
}

void UpDownNumber::OnNumberChanged(int value) {
  Sound::PlayButton(Sound::Button::Default);
  if (max == 0) {
    return;
  }
  int next = SaturatingAdd(number, value);
  // The lower bound wins when min is above max, as a clamp that tests min first does.
  if (hasLimit) {
    next = next < min ? min : std::min(next, max);
  } else {
    next = std::max(next, min);
  }
  SetNumber(next);
}
