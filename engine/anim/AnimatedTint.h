#pragma once
// The colour an animator gives one node. Every Drawable shows, as its animatedTint, the
// product of the AnimatedTint colours of its own node and of all the node's ancestors, so
// a dialog fading to half alpha with a title fading in on its own gives the title half of
// the title's own alpha, whichever animator wrote first in the frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

namespace engine {

class AnimatedTint : public Component {
 public:
  Color color = Color::White();

  // Recomputes animatedTint of every Drawable on `root` and below (inactive ones too, so
  // they are right when shown).
  static void Compose(const GameObject& root);
  // The product of the AnimatedTint colours of `object` and its ancestors.
  static Color Inherited(const GameObject& object);
};

}  // namespace engine
