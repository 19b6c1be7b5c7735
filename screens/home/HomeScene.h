#pragma once
// The home screen (scene 0): the backdrop of the player's region, the title, the play
// button (to the map), the music, sound and settings buttons and the ruby counter; the
// back key asks whether to quit. Everything wakes once the whole scene exists.
#include "screens/menus/MenuWidgets.h"

class HomeScene {
 public:
  // Where the title and the button group stand on a screen up to 2:1 (taller phones move
  // them by the tall-screen rules).
  static constexpr float LOGO_Y = 180;
  static constexpr float CHAIN_Y = -10;
  static constexpr float BUTTONS_X = -95.5f;
  static constexpr float BUTTONS_Y = -190;

  static void Build(engine::Scene& scene, const MenuSceneSetup& setup);
};
