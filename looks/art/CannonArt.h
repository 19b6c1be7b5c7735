#pragma once
// The painted parts of the cannon, one set per skin. The cannon is seen from above with
// its barrel pointing up (+y); parts share one canvas so they line up when drawn at the
// same place. A skin is a colour scheme and its ornaments:
//   1 jade:    teal body, gold trim
//   2 dragon:  crimson body, silver spikes
//   3 royal:   violet body, gold trim and gems
//   4 sun:     orange body, navy trim and rays
#include "engine/raster/Raster.h"

namespace engine {

struct CannonParts {
  Raster base;    // the round platform (does not recoil)
  Raster barrel;  // the barrel, open at its mouth (recoils)
  Raster cap;     // the dome over the middle, with the skin's emblem
};

class CannonArt {
 public:
  static constexpr int SKINS = 4;
  static constexpr float PIXELS_PER_UNIT = 300;  // 1.5 times the design density
  static constexpr float WORLD_SIZE = 1.4f;      // the parts' square canvas, world units
  // Where the current ball sits, from the cannon's origin (world units, barrel up).
  static constexpr float MOUTH_Y = 0.46f;
  // Where the next ball waits, behind the dome.
  static constexpr float NEXT_Y = -0.3f;

  // `skin` from 1; others are clamped into 1..SKINS.
  static CannonParts Parts(int skin);
  // Shared by every skin.
  static Raster Shadow();  // soft shadow under the whole cannon
  static Raster Flash();   // muzzle flash, drawn additively at the mouth
  static Raster Frost();   // ice over the whole cannon while frozen
};

}  // namespace engine
