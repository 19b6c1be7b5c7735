#pragma once
// The cannon's touch region, the one PointerRegion the shooter listens to: it is created
// before the shooter, which never fires while the cannon is pressed. The cannon movers'
// buttons move it (MoveCannonLeft, MoveCannonRight).
#include "engine/core/Ref.h"
#include "shooter/PointerRegion.h"

class UIEvent : public PointerRegion {
 public:
  static inline engine::Ref<UIEvent> instance;

  void Awake() override { instance = this; }
};
