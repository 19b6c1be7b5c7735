#pragma once
// The marker that runs down a path ahead of the first wave, at its template's speed. It
// is in no chain list: it moves itself each frame, ignores the dialogs' pause, and is not
// counted when it reaches the hole.
#include "chain/Sphere.h"

class Trace : public Sphere {
 public:
  void Update() override { MyUpdate(); }
};
