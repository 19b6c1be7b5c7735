#pragma once
// An integer spinner: up and down buttons step the number, which is shown in the text
// beside it ("3/1000" with a limit, "3" without).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class UpDownNumber : public engine::Component {
 public:
  bool hasLimit = false;
  int max = 1000;
  int min = 1;
  int number = 1;
  // Raised by every SetNumber, also when the number stays the same.
  engine::Event<> onNumberChanged;

  void Start() override;

  int Number() const { return number; }
  void SetNumber(int value);

  // A button's step: clicks, then (unless max is 0) moves by `value`, clamped to
  // [min, max] with a limit, else kept at least min.
  void OnNumberChanged(int value);
};
