#pragma once
// A picture from an address, shown in an interface image: Load() takes the cached or
// downloaded picture (PictureCache) and shows it at the display size. A failed load is
// tried again a few times, a few seconds apart, and then left: an address that never
// answers must not be asked for every frame.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"

class Photo : public engine::Component {
 public:
  static constexpr int MAX_ATTEMPTS = 3;
  static constexpr float RETRY_SECONDS = 5;

  engine::Ref<engine::UiImage> photo;
  std::string url;
  // Display size, in interface units.
  float width = 100;
  float height = 100;
  // Size of the picture made from the texture, in pixels.
  int realWidth = 100;
  int realHeight = 100;
  engine::Sprite sprite;
  std::function<void(const engine::Sprite&)> onPhotoLoaded;

  virtual void Load();
  virtual void MyPictureCallback(engine::ImagePtr texture);
  virtual void OnPhotoLoaded(const engine::Sprite& loaded);
  void SetPhoto(const engine::Sprite& loaded);

  int Attempts() const { return attempts_; }

 private:
  int attempts_ = 0;
};
