#pragma once
// Pictures of the special balls, each recognisable at a glance. They are centred like the
// plain balls; those with glows or flames are painted on a larger canvas (the extent, in
// ball radii from the centre, is given per picture) and their sprites grow to match.
#include "engine/raster/Raster.h"

namespace engine {

class SpecialBallArt {
 public:
  static constexpr float FIRE_EXTENT = 1.6f;
  static constexpr float ULTIMATE_EXTENT = 1.5f;
  static constexpr float BOMB_EXTENT = 1.5f;
  static constexpr float THUNDER_EXTENT = 1.2f;
  static constexpr float GHOST_EXTENT = 1.15f;

  static Raster MultiColor();             // six-colour swirl
  static Raster Bomb();                   // black bomb with brass cap, fuse and spark
  static Raster Fire();                   // glowing ember ball in flames
  static Raster Thunder();                // storm ball with a lightning bolt
  static Raster Ultimate();               // golden ball with a star and a halo
  static Raster ColorChange(int color);   // colour ball with a turn-around sign
  static Raster Laser();                  // steel ball with a red glowing lens
  static Raster Arrow();                  // ball with an arrow pointing up
  static Raster Ghost();                  // see-through ball with a face
  static Raster Stone();                  // grey rock
  static Raster TimeBomb();               // red alarm-clock ball with an empty dial
  static Raster TimeBombDigit(int digit); // the dial's figure 0 to 9, drawn over TimeBomb
};

}  // namespace engine
