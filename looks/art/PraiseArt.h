#pragma once
// The praise pictures: the combo banners (bold outlined lettering on a ribbon with a
// burst of light behind), the figures of the floating "+N" bonus, and the spark that flies
// a bonus to the score counter. Sizes are painted pixels; see ArtLibrary for world sizes.
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/raster/Raster.h"
#include "engine/render/Color.h"

namespace engine {

// The colours of one banner: the ribbon, the burst and the lettering's face.
enum class PraiseScheme { Teal, Indigo, Green, Orange, Blue, Purple, Rainbow };

class PraiseArt {
 public:
  static constexpr glm::vec2 BANNER_PIXELS{800, 260};
  static constexpr float BANNER_PIXELS_PER_UNIT = 300;
  static constexpr float GLYPH_HEIGHT = 112;  // pixels of a bonus figure
  static constexpr float GLYPH_PIXELS_PER_UNIT = 640;
  static constexpr float SPARK_PIXELS = 140;

  // `text` in capitals (see Lettering), fitted to the ribbon.
  static Raster Banner(std::string_view text, PraiseScheme scheme);
  // One figure of a bonus ('0' to '9', '+' or 's'), gold with a dark outline; every
  // figure is painted on a canvas as tall as the others, `Padding()` pixels at each side.
  static Raster Glyph(char c);
  static float Padding();
  // A golden four-pointed spark with a soft glow.
  static Raster Spark();
};

}  // namespace engine
