#pragma once
// The play field's backdrops, 720 x 1280 design pixels (painted at design size: they are
// soft washes and shapes, which scale up without looking blurred). Their colours stay in
// the middle of the range and calm, so balls of every colour stand out on them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/raster/Raster.h"

namespace engine {

class BackdropArt {
 public:
  static constexpr int WIDTH = 720, HEIGHT = 1280;
  // "meadow", "desert", "ocean", "night", "candy", "forest", "snow", "volcano", "temple",
  // "space": the order of the map's stretches.
  static const std::vector<std::string>& Themes();
  static bool IsTheme(std::string_view theme);
  // An unknown theme paints the meadow.
  static Raster Backdrop(std::string_view theme);
};

}  // namespace engine
