/*
 * Adds up time in Update and, in Draw, turns it into a frame number and paints that frame with the
 * object's transform. Restart and SetSequence return the shared elapsed time to zero.
 */
#include "engine/render/SequenceSprite.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

int SequenceSprite::FrameIndex() const {
  const int count = static_cast<int>(sequence_.frames.size());
  if (count == 0 || sequence_.framesPerSecond <= 0) return -1;
  // At 24 frames a second, 0.5 seconds gives frame 12; with 10 frames a loop then shows frame 2,
  // and a one-shot hides or holds frame 9.
  const int frame = static_cast<int>(std::floor(elapsed_ * sequence_.framesPerSecond));
  if (sequence_.loop) return frame % count;
  if (frame >= count) return hideWhenDone_ ? -1 : count - 1;
  return frame;
}

void SequenceSprite::Update() { elapsed_ += Time::deltaTime; }

void SequenceSprite::Draw(Painter& painter) {
  const int frame = FrameIndex();
  if (frame < 0) return;
  const GameObject& object = Object();
  const glm::vec3 position = object.Position();
  const glm::vec3 scale = object.LossyScale();
  const glm::mat3 model = Translate2D({position.x, position.y}) * Rotate2D(glm::radians(object.RotationZ())) *
                          Scale2D({scale.x, scale.y});
  const BlendMode previous = painter.Blend();
  painter.SetBlend(blend);
  painter.DrawSprite(sequence_.frames[static_cast<std::size_t>(frame)], model, EffectiveTint());
  painter.SetBlend(previous);
}

}  // namespace engine
