#pragma once
// Everything needed to draw one kind of ball: the body (turned with the ball when it
// rolls), the gloss over it (never turned, so the light stays top left), an optional mark
// drawn unturned on top (the hidden ball's "?", a time bomb's digit) and, for the six
// colours, the colour-blind symbol.
#include "engine/render/Sprite.h"

namespace engine {

enum class BallKind {
  Normal,       // colour 0 to 5
  Black,
  Hidden,
  MultiColor,
  Bomb,
  Fire,
  Thunder,
  Ultimate,
  ColorChange,  // colour 0 to 5
  Laser,
  Arrow,
  Ghost,
  Stone,
  TimeBomb,     // digit 0 to 9 shown on its dial
};

struct BallLook {
  Sprite body;
  Sprite gloss;
  Sprite mark;
  Sprite symbol;
  bool rolls = true;        // the body turns with the object's z rotation
  float glossAlpha = 1;     // the ghost shows less of it
};

}  // namespace engine
