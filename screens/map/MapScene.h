#pragma once
// The level map (scene 1): a vertical scroll of one numbered button per level, climbing
// from level 1 at the bottom along a zigzag trail of dots over the backdrop of the
// player's region; a header with the back button (also the back key, to the home
// screen), the title and the ruby counter; a footer with the shop and the free-rubies
// video button; covers over the bands beside the column on wide screens.
#include <glm/vec2.hpp>
#include <string_view>

#include "screens/menus/MenuWidgets.h"

class MapScene {
 public:
  static constexpr float COLUMN_WIDTH = 360;
  static constexpr float FIRST_BUTTON_Y = 150;  // level 1's centre above the content's bottom
  static constexpr float BUTTON_SPACING = 104;
  static constexpr float SWING = 100;       // how far levels stand to either side
  static constexpr float TOP_MARGIN = 150;  // above the last level's centre
  static constexpr int TRAIL_DOTS = 2;
  // The footer stands on a shelf below the screen's bottom edge so that its positions
  // (the scene's and the tall-screen rule's) put it 40 units above the edge on ordinary
  // phones and 52 on tall ones, clear of their rounded corners.
  static constexpr float SHELF_DEPTH = 131.5f;
  static constexpr float FOOTER_X = -59.5f;
  static constexpr float FOOTER_Y = 171.5f;
  static constexpr std::string_view NO_VIDEO_MESSAGE = "No video is ready yet, try again later.";

  static void Build(engine::Scene& scene, const MenuSceneSetup& setup, int levelCount);

  // A level's button centre in the content (x from the middle, y from the bottom).
  static glm::vec2 ButtonPosition(int level);
  static float ContentHeight(int levelCount);
};
