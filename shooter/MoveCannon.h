#pragma once
// The cannon's entrance: on its first frame the cannon plays "begin{skin}" once on track 1
// and then its idle loop, while `a` and `c` are hidden (the play scene's cannon hides its
// touch region, so no swap is asked for before there are balls); they come back
// ENTRY_TIME later, as the first balls arrive. `b` is not used.
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MoveCannon : public engine::Component {
 public:
  static constexpr float ENTRY_TIME = 1.2f;

  engine::Ref<engine::GameObject> a, b, c;
  engine::Ref<engine::Skeleton> skeletonAnimation;

  void Start() override;
};
