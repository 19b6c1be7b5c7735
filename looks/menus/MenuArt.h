#pragma once
// The pictures of the home screen and the level map that the art library has no use for
// elsewhere: the level discs in their three looks, the marker on the newest level, the
// trail between levels, the map's background pattern, the scenery along the map's trail
// (a few pieces for each backdrop theme), the cloud bank between two themes and the
// settings switches. Painted with the art library's brushes,
// in its style, on first request and kept for the run. Sizes are the sprites' sizes in world units.
#include <string_view>

#include "engine/render/Sprite.h"

class MenuArt {
 public:
  enum class Disc { Open, Current, Locked };

  static constexpr float DISC_SIZE = 0.66f;     // a level disc, with its lip
  static constexpr float MARKER_SIZE = 0.46f;   // the pin over the newest level
  static constexpr float DOT_SIZE = 0.14f;      // one dot of the trail
  static constexpr float TILE_SIZE = 1.2f;      // the background pattern's tile
  static constexpr float SWITCH_WIDTH = 0.84f;  // the settings switch
  static constexpr float SWITCH_HEIGHT = 0.42f;
  static constexpr float SCENERY_SIZE = 0.8f;   // a scenery piece, standing on its bottom edge
  static constexpr int SCENERY_VARIANTS = 3;
  static constexpr float BADGE_SIZE = 0.26f;    // a hard or boss level's badge on its disc
  static constexpr float CLOUD_WIDTH = 4.4f;    // the cloud bank
  static constexpr float CLOUD_HEIGHT = 0.75f;

  static const engine::Sprite& LevelDisc(Disc look);
  // A gold pin pointing down, with a star on its head.
  static const engine::Sprite& Marker();
  // A soft ring that pulses around the newest level.
  static const engine::Sprite& Halo();
  static const engine::Sprite& TrailDot();
  // Faint sparkles on a clear ground, tiling edge to edge.
  static const engine::Sprite& Tile();
  static const engine::Sprite& Switch(bool on);
  // Piece `variant` (taken modulo SCENERY_VARIANTS) of a backdrop theme's scenery: trees and
  // a flower bush on the meadow, cacti and rocks in the desert, coral, a starfish and weed
  // on the ocean floor, pines and glowing mushrooms at night, lollipops and gumdrops on
  // candy, firs and a toadstool in the forest, snowy pines and a snowman in the snow, smoking
  // cones and glowing rocks on the volcano, broken pillars and an urn at the temple, rockets
  // and crystals in space. An unknown theme gets the meadow's.
  static const engine::Sprite& Scenery(std::string_view theme, int variant);
  // A hard level's marks: a red rim laid over its disc (DISC_SIZE square) and a flame badge.
  static const engine::Sprite& HardRim();
  static const engine::Sprite& HardBadge();
  // A boss level's badge: a horned, fanged purple face.
  static const engine::Sprite& BossBadge();
  // A soft bank of white clouds, clear at its top and bottom edges.
  static const engine::Sprite& CloudBank();
};
