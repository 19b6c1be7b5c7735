#pragma once
// A ball being swallowed by the hole: drawn from its look, it slides from where it left the
// chain to the hole's centre, shrinking to nothing, spinning faster and darkening as it
// sinks, over LENGTH seconds from its first frame. It draws and nothing else; its object
// is meant to go when the swallow is over.
#include <glm/vec2.hpp>

#include "engine/render/Drawable.h"
#include "looks/art/BallLook.h"

namespace engine {

class SwallowSprite : public Drawable {
 public:
  static constexpr float LENGTH = 0.45f;
  static constexpr float TURNS = 1.5f;  // whole turns over the swallow

  struct Frame {
    glm::vec2 position;
    float scale;    // of the ball's own size
    float degrees;  // turned so far
    float light;    // 1 as the ball was, falling towards dark
  };

  SwallowSprite(BallLook look, glm::vec2 from, glm::vec2 to, float scale)
      : look_(std::move(look)), from_(from), to_(to), scale_(scale) {}

  void Start() override;
  void Draw(Painter& painter) override;
  // How the ball is drawn `t` seconds into the swallow.
  Frame At(float t) const;

 private:
  BallLook look_;
  glm::vec2 from_, to_;
  float scale_;
  double startedAt_ = 0;
};

}  // namespace engine
