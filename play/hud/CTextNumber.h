#pragma once
// A number label: its text always shows `Number()` in decimal.
#include "engine/core/Component.h"
#include "engine/ui/UiText.h"

class CTextNumber : public engine::Component {
 public:
  int defaultValue = 0;

  void Awake() override { SetNumber(defaultValue); }
  int Number() const { return number_; }
  void SetNumber(int value);

 private:
  int number_ = 0;
};
