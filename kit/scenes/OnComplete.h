#pragma once
// Put on an object that flies somewhere (a ruby to the counter, a star to its slot): the
// movement's completion calls OnMoveComplete(), which removes the object.
#include "engine/core/Component.h"

class OnComplete : public engine::Component {
 public:
  void OnMoveComplete();
};
