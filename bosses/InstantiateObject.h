#pragma once
// Makes copies of `gameObj` where this object stands (its rotation, scale 1), under it
// when `isChild`: the first `delayTime` seconds after its first frame, then, when `repeat`,
// one every `gapTime` seconds, for ever with `infinity`, else numRepeat + 1 copies in all.
// Repeating without a gap would make a copy every frame: it is refused with REPEAT_ERROR
// logged, and nothing is made.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class InstantiateObject : public engine::Component {
 public:
  static constexpr const char* REPEAT_ERROR = "You must set gap time between each repeat.";

  std::string gameObj;  // the template
  bool isChild = true;
  float delayTime = 0;
  bool repeat = false;
  bool infinity = true;
  int numRepeat = 0;
  float gapTime = 0;

  void Start() override;

 private:
  engine::Routine Make();
  void MakeOne();
};
