#pragma once
// A time pickup of a timed level: a cyan stopwatch token (bobbing over its halo like the
// items, see engine::TokenSprite), so it reads as "more time" and not as the
// hold-the-chain item (an hourglass token). A flying shot that touches it (tagged
// Tags::TIME_PICKUP) takes it and gives the countdown 1 to 4 seconds. Left alone it goes by
// itself after LIFE seconds, blinking for the last BLINK_SECONDS, so the field does not
// fill with pickups nobody can reach.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {
class ArtLibrary;
class Drawable;
}  // namespace engine

class TimePickup : public engine::Component {
 public:
  static constexpr float LIFE = 8;
  static constexpr float BLINK_SECONDS = 2;
  static constexpr float RADIUS = 0.3f;  // the collider

  // The look that blinks out; none without art.
  engine::Ref<engine::Drawable> look;

  void Start() override;
  void Update() override;

  // The pickup's template for the level's HienTimerBall. `art` may be null (nothing to
  // draw); it must outlive the scene. With `collider` the pickup can be hit.
  static engine::Template Template(engine::ArtLibrary* art, bool collider);

 private:
  double bornAt_ = 0;
};
