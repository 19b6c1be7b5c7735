#pragma once
// An on/off switch: a click flips it. onValueChanged fires with the new value whenever
// it changes (a click or SetIsOn), never for a set to the value it already has. The
// checkmark graphic is shown exactly while it is on.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetCheckmark(UiGraphic* checkmark);
  UiGraphic* Checkmark() const { return checkmark_.Get(); }

 protected:
  void Clicked() override { SetIsOn(!isOn_); }

 private:
  void ShowCheckmark();

  bool isOn_ = false;
  Ref<UiGraphic> checkmark_;
};

}  // namespace engine
