#pragma once
// A time pickup of a timed level: an hourglass in a pulsing blue ring, so it reads as
// "more time" and not as the hold-the-chain item (a plain hourglass). A flying shot that
// touches it (tagged Tags::TIME_PICKUP) takes it and gives the countdown 1 to 4 seconds. Left
// alone it goes by itself after LIFE seconds, blinking for the last BLINK_SECONDS, so the
// field does not fill with pickups nobody can reach.
#include "engine/core/Scene.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {
class ArtLibrary;
}

class TimePickup : public engine::Drawable {
 public:
  static constexpr float LIFE = 8;
  static constexpr float BLINK_SECONDS = 2;
  static constexpr float RADIUS = 0.3f;  // the collider and the ring

  engine::Sprite icon;

  void Start() override;
  void Draw(engine::Painter& painter) override;

  // The pickup's template for the level's HienTimerBall. `art` may be null (nothing to
  // draw); it must outlive the scene. With `collider` the pickup can be hit.
  static engine::Template Template(engine::ArtLibrary* art, bool collider);

 private:
  double bornAt_ = 0;
};
