#pragma once
// The dialogs of the home screen and the map, in the shared dialog look:
//   Settings  music, sound and the colour-blind symbols, each with a switch, and OK;
//   Rate      five stars, a line asking for a rating, "Later" (no) and "Rate" (yes).
#include "engine/core/Scene.h"
#include "looks/art/ArtLibrary.h"

class MenuDialogs {
 public:
  static engine::Template Settings(engine::ArtLibrary& art);
  static engine::Template Rate(engine::ArtLibrary& art);
};
