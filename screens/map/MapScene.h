#pragma once
// The level map (scene 1): a vertical scroll of one numbered button per level, climbing
// from level 1 at the bottom along a winding trail of dots, over stretches of the play
// backdrops' themes (a new theme every LEVELS_PER_STRETCH levels, in the themes' order and
// round again, a cloud bank where two meet) with the theme's scenery beside the trail; an
// opaque header band with the back button (also the back key, to the home screen), the
// title and the ruby counter; hard levels ringed in red with a flame badge, boss levels with a
// boss's face badge; an opaque footer band with the shop and the free-rubies
// video button; covers over the bands beside the column on wide screens.
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "screens/map/LevelMarks.h"
#include "screens/menus/MenuWidgets.h"

class MapScene {
 public:
  static constexpr float COLUMN_WIDTH = 360;
  static constexpr float FIRST_BUTTON_Y = 150;  // level 1's centre above the content's bottom
  static constexpr float BUTTON_SPACING = 104;
  static constexpr float SWING = 105;       // how far the trail winds to either side
  static constexpr int LEVELS_PER_WAVE = 8;  // levels from a bend of the trail to the next on the same side
  static constexpr float TOP_MARGIN = 190;  // above the last level's centre, clear of the header
  static constexpr int TRAIL_DOTS = 2;      // between two levels
  static constexpr int LEVELS_PER_STRETCH = 20;
  // The header band's and the footer band's height over the screen's edge (the footer's
  // on tall phones, where it stands higher).
  static constexpr float HEADER_BAND = 74;
  static constexpr float FOOTER_BAND = 94;
  // How far a level's stars reach below its centre.
  static constexpr float LEVEL_REACH = 50;
  // The footer stands on a shelf below the screen's bottom edge so that its positions
  // (the scene's and the tall-screen rule's) put it 40 units above the edge on ordinary
  // phones and 52 on tall ones, clear of their rounded corners.
  static constexpr float SHELF_DEPTH = 131.5f;
  static constexpr float FOOTER_X = -59.5f;
  static constexpr float FOOTER_Y = 171.5f;
  static constexpr std::string_view NO_VIDEO_MESSAGE = "No video is ready yet, try again later.";

  // `marks` holds level 1's first; a level beyond it is unmarked.
  static void Build(engine::Scene& scene, const MenuSceneSetup& setup, int levelCount,
                    const std::vector<LevelMarks>& marks = {});
  // Every level file of the folder, with its marks.
  static void Build(engine::Scene& scene, const MenuSceneSetup& setup, const std::filesystem::path& levelsDir);

  // A level's button centre in the content (x from the middle, y from the bottom).
  static glm::vec2 ButtonPosition(int level);
  // The trail's centre line: at t = k it passes level k + 1.
  static glm::vec2 TrailPoint(float t);
  static float ContentHeight(int levelCount);
  // Stretch 0 holds levels 1 to LEVELS_PER_STRETCH, and so on; its theme is the backdrop
  // theme it shows.
  static int StretchOf(int level);
  static int StretchCount(int levelCount);
  static const std::string& StretchTheme(int stretch);
  // Where a stretch begins in the content (y from the bottom): halfway between its first
  // level and the one before, 0 for the first.
  static float StretchBottom(int stretch);
};
