#pragma once
// The obstacles of the play field, painted to sit among the balls: balloons in the six
// ball colours on a string (a shot pops them), a cracked brick block (a shot breaks it),
// a riveted steel shield (it stops a shot), a crate with a lightning bomb (a shot opens it
// for a thunder ball), and the ice bomb with its burning fuse.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/raster/Raster.h"

namespace engine {

class ObstacleArt {
 public:
  static constexpr float PIXELS_PER_UNIT = 300;

  struct Piece {
    std::string name;  // the library's name, "obstacle/..."
    glm::vec2 size;    // world units
    Raster (*paint)(int variant);
    int variant = 0;
  };
  static const std::vector<Piece>& Pieces();

  static Raster Balloon(int colour);
  static Raster Block(int);
  static Raster Shield(int);
  static Raster BombBlock(int);
  static Raster IceBomb(int);
  static Raster Fuse(int);
};

}  // namespace engine
