/*
 * Takes a friend's photo from the shared table when its slot is filled, else loads it from url and
 * stores the result.
 */
#include "screens/map/FriendAvatar.h"

#include "kit/scenes/CGameState.h"
#include "kit/scenes/CommonConst.h"

namespace {

// Must pass before index is cast: -1 as std::size_t would point far past the table.
bool InTable(int index) { return index >= 0 && index < static_cast<int>(CGameState::friendAvatars.size()); }

}  // namespace

void FriendAvatar::Start() {
  width = height = CommonConst::FACE_AVATAR_SIZE;
  realWidth = realHeight = CommonConst::FACE_AVATAR_SIZE;
  if (InTable(index) && CGameState::friendAvatars[static_cast<std::size_t>(index)])
    SetPhoto(CGameState::friendAvatars[static_cast<std::size_t>(index)]);
  else if (!url.empty())
    Load();
}

void FriendAvatar::OnPhotoLoaded(const engine::Sprite& loaded) {
  if (InTable(index)) CGameState::friendAvatars[static_cast<std::size_t>(index)] = loaded;
  Photo::OnPhotoLoaded(loaded);
}
