#pragma once
// Pictures of the ordinary balls. A ball is two layers: the body with its markings, which
// turns with the ball so a rolling ball visibly rolls, and the gloss (shading, rim and
// highlights), which stays put so the light always comes from the top left. Every picture
// here is BALL_PIXELS square with the ball centred.
#include "engine/raster/Raster.h"
#include "looks/art/Palette.h"

namespace engine {

class BallArt {
 public:
  // A square canvas for a ball picture; `extent` times the ball's picture radius on each
  // side of the centre (1 for the ball alone, more for glows and flames).
  static Raster Canvas(float extent = 1);

  // Body of ball colour `index` (0 to 5): the colour with a light band and spots.
  static Raster Body(int index);
  // Shared shading and highlights for every ball kind.
  static Raster Gloss();
  // The colour-blind symbol drawn over ball colour `index`.
  static Raster Symbol(BallSymbol symbol);
  static Raster BlackBody();
  static Raster HiddenBody();
  // The hidden ball's question mark, drawn unturned over the body.
  static Raster HiddenMark();
  // The soft shadow under a ball (wider than tall; the sprite is larger than the ball).
  static Raster Shadow();

  // The band-and-spots markings in `light` on a ball of radius `r` at `c` (shared by the
  // plain, black and colour-change bodies).
  static void PaintMarkings(Raster& canvas, glm::vec2 c, float r, const Color& light, float opacity);
};

}  // namespace engine
