#pragma once
// Paints the paths of a level, once, into a picture for the backdrop layer: each path is
// a groove the balls roll in, with raised lips, a shadow cast down-screen and sleepers
// across its bed, so the player can read where the chain will go. Paths do not change
// during a level, so one picture per level replaces drawing polylines every frame.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/raster/Raster.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

struct PathStyle {
  float width = 0.66f;        // world units across the groove (a ball is 0.52)
  float lip = 0.075f;         // world units of raised edge on each side
  float shadow = 0.07f;       // world units of soft shadow outside
  float sleeperSpacing = 0.26f;
  Color bed = Color::Rgb(0x3A2A22);
  Color bedMiddle = Color::Rgb(0x6A5040);
  Color lipLight = Color::Rgb(0xF2E2C0);
  Color lipDark = Color::Rgb(0xA88A68);
  Color sleeper = Color::Rgb(0x2A1C16).WithAlpha(0.55f);

  // A style whose colours suit the backdrop theme (see BackdropArt::Themes()).
  static PathStyle ForTheme(std::string_view theme);
};

class PathPainter {
 public:
  // All `paths` (world points, y up) in one transparent picture of the world rectangle
  // `area` at `pixelsPerUnit`. Paths with fewer than two points are skipped.
  static Raster Paint(const std::vector<std::vector<glm::vec2>>& paths, const Rect& area, float pixelsPerUnit,
                      const PathStyle& style);
};

}  // namespace engine
