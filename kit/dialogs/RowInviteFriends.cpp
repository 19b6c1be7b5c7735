/*
 * Fills one friend's row from a name and a picture address, leaving out whichever part is not
 * wired.
 */
#include "kit/dialogs/RowInviteFriends.h"

#include "kit/sound/Sound.h"

void RowInviteFriends::Start() {
  if (toggle) clicked_ = toggle->onValueChanged.Subscribe([](bool) { Sound::PlayButton(Sound::Button::Default); });
}

void RowInviteFriends::Build(const std::string& name, const std::string& avatarUrl) {
  if (nameText) nameText->text = name;
  if (Photo* photo = avatar.Get()) {
    photo->url = avatarUrl;
    photo->width = photo->height = AVATAR_DISPLAY;
    photo->realWidth = photo->realHeight = AVATAR_PIXELS;
    // An empty address still goes through Load when the photo already holds a sprite.
    if (!avatarUrl.empty() || photo->sprite) photo->Load();
  }
}
