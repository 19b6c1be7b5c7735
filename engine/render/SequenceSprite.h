#pragma once
// Plays a SpriteSequence at its object (position, z rotation, lossy scale), from the
// frame on which it starts. A looping sequence wraps; a one-shot one holds its last frame
// or, with hideWhenDone, draws nothing once it has played through.
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SequenceSprite : public Drawable {
 public:
  SequenceSprite() = default;
  explicit SequenceSprite(SpriteSequence sequence, bool hideWhenDone = true)
      : sequence_(std::move(sequence)), hideWhenDone_(hideWhenDone) {}

  const SpriteSequence& Sequence() const { return sequence_; }
  void SetSequence(SpriteSequence sequence) {
    sequence_ = std::move(sequence);
    elapsed_ = 0;
  }
  void Restart() { elapsed_ = 0; }
  float Elapsed() const { return elapsed_; }
  // The frame drawn now; -1 when nothing is drawn.
  int FrameIndex() const;
  bool Finished() const { return !sequence_.loop && elapsed_ >= sequence_.Length(); }

  void Update() override;
  void Draw(Painter& painter) override;

  BlendMode blend = BlendMode::Alpha;

 private:
  SpriteSequence sequence_;
  bool hideWhenDone_ = true;
  float elapsed_ = 0;
};

}  // namespace engine
