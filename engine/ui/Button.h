#pragma once
// A push button: onClick fires on a release over the button after a press that began
// on it, while it is interactable (see Selectable).
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<> onClick;

 protected:
  void Clicked() override { onClick.Invoke(); }
};

}  // namespace engine
