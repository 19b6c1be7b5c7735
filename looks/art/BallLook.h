#pragma once
// Everything needed to draw one kind of ball: the body (turned with the ball when it
// rolls), the gloss over it (never turned, so the light stays top left), an optional mark
// drawn unturned on top (the hidden ball's "?", a time bomb's digit) and, for the six
// colours, the colour-blind symbol.
#include "engine/render/Sprite.h"

namespace engine {

struct BallLook {
  Sprite body;
  Sprite gloss;
  Sprite mark;
  Sprite symbol;
  bool rolls = true;        // the body turns with the object's z rotation
  float glossAlpha = 1;     // the ghost shows less of it
};

}  // namespace engine
