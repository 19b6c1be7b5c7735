/*
 * Shows a picture that is already set or loads one by url, with both paths ending in SetPhoto.
 * Failed loads come back through a timer to Load, which counts them.
 */
#include "kit/dialogs/Photo.h"

#include "engine/core/Timer.h"
#include "engine/ui/RectTransform.h"
#include "kit/scenes/PictureCache.h"

void Photo::Load() {
  if (sprite) {
    SetPhoto(sprite);
    return;
  }
  ++attempts_;
  engine::StartRoutine(*this, PictureCache::LoadPicture(
                                  url, [this](engine::ImagePtr texture) { MyPictureCallback(std::move(texture)); },
                                  true));
}

void Photo::MyPictureCallback(engine::ImagePtr texture) {
  if (!texture) {
    // Load has already counted this attempt: failures one and two each schedule another after 5
    // seconds, the third schedules nothing.
    if (attempts_ < MAX_ATTEMPTS) engine::Timer::Schedule(*this, RETRY_SECONDS, [this] { Load(); });
    return;
  }
  SetPhoto(PictureCache::CreateSprite(std::move(texture), realWidth, realHeight));
}

// Keeping the sprite makes a later Load show it again without a request.
void Photo::SetPhoto(const engine::Sprite& loaded) {
  sprite = loaded;
  if (engine::UiImage* image = photo.Get()) {
    image->sprite = sprite;
    image->tint = engine::Color::White();
    engine::RectTransform::Of(image->Object()).sizeDelta = {width, height};
  }
  OnPhotoLoaded(sprite);
}

void Photo::OnPhotoLoaded(const engine::Sprite& loaded) {
  if (onPhotoLoaded) onPhotoLoaded(loaded);
}
