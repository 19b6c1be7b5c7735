#pragma once
// A friend's face on the map. On its first frame it shows the picture this run already
// loaded for the friend (CGameState::friendAvatars) or loads one, and keeps what it loads
// there for the rest of the run.
#include "kit/dialogs/Photo.h"

class FriendAvatar : public Photo {
 public:
  int index = 0;

  void Start() override;
  void OnPhotoLoaded(const engine::Sprite& loaded) override;
};
