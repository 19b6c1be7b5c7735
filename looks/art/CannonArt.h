#pragma once
// The painted parts of the cannon, one set per skin. The cannon is seen from above with
// its barrel pointing up (+y): a round platform, a long barrel whose open chamber holds
// the current ball and whose muzzle reaches MUZZLE_Y, so the cannon shows where it aims.
// The parts share one canvas so they line up when drawn at the same place. A skin is a colour scheme and its ornaments:
//   1 jade:    teal body, gold trim
//   2 dragon:  crimson body, silver spikes
//   3 royal:   violet body, gold trim and gems
//   4 sun:     orange body, navy trim and rays
#include "engine/raster/Raster.h"

namespace engine {

struct CannonParts {
  Raster base;    // the round platform with the lit cup of the next ball (does not recoil)
  Raster barrel;  // the barrel: chamber, tube, muzzle ring and front sight (recoils)
  Raster cap;     // the dome over the middle, with the skin's emblem
};

class CannonArt {
 public:
  static constexpr int SKINS = 4;
  static constexpr float PIXELS_PER_UNIT = 300;  // 1.5 times the design density
  static constexpr float WORLD_SIZE = 2.1f;      // the parts' square canvas, world units
  // Where the current ball sits, from the cannon's origin (world units, barrel up).
  static constexpr float MOUTH_Y = 0.46f;
  // Where the next ball waits, behind the dome.
  static constexpr float NEXT_Y = -0.3f;
  // The front of the muzzle ring, where a shot leaves the barrel.
  static constexpr float MUZZLE_Y = 1.0f;
  // The flash's picture: FLASH_WIDTH x FLASH_HEIGHT world units, its pivot at the muzzle.
  static constexpr float FLASH_WIDTH = 1.2f, FLASH_HEIGHT = 1.25f;
  static constexpr float FLASH_PIVOT_Y = 0.3f;  // from the picture's bottom, as a share of its height

  // `skin` from 1; others are clamped into 1..SKINS.
  static CannonParts Parts(int skin);
  // Shared by every skin.
  static Raster Shadow();  // soft shadow under the whole cannon
  static Raster Flash();   // white-hot muzzle flash with a yellow cone and rays, drawn additively
  static Raster Frost();   // ice over the whole cannon while frozen
};

}  // namespace engine
