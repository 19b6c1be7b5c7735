#pragma once
// A line of text in the world, drawn only when the painter has a text engine.
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/TextEngine.h"

namespace app {

class GalleryLabel : public engine::Drawable {
 public:
  GalleryLabel(std::string text, float height, engine::TextStyle style = DefaultStyle())
      : text(std::move(text)), height_(height), style_(style) {}

  static engine::TextStyle DefaultStyle();
  void Draw(engine::Painter& painter) override;

  std::string text;

 private:
  float height_;
  engine::TextStyle style_;
};

}  // namespace app
