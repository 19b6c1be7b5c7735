#pragma once
// The friends layer's pieces: a friend's face for the map (a picture on a light rim
// at the upper left of the level's disc) and the invite dialog with its rows.
#include "engine/core/Scene.h"

namespace engine {
class ArtLibrary;
}

class FriendsLook {
 public:
  static constexpr float FACE = 34;  // a face on the map, interface units

  static engine::Template Avatar();
  static engine::Template InviteRow(engine::ArtLibrary& art);
  static engine::Template InviteDialog(engine::ArtLibrary& art);
};
