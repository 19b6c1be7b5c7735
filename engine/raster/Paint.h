#pragma once
// What a shape is filled with: a colour, a gradient or any function of the pixel
// position. Colours are straight (not premultiplied) alpha.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace engine {

struct GradientStop {
  float at = 0;  // 0 to 1, stops in increasing order
  Color color;
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::initializer_list<GradientStop> stops) : stops_(stops) {}
  explicit Gradient(std::vector<GradientStop> stops) : stops_(std::move(stops)) {}
  // Two-colour shortcut.
  Gradient(const Color& from, const Color& to) : stops_{{0, from}, {1, to}} {}

  // The colour at `t` (clamped to the first and last stop).
  Color Sample(float t) const;

 private:
  std::vector<GradientStop> stops_;
};

class Paint {
 public:
  using Fn = std::function<Color(glm::vec2)>;

  // Implicit on purpose: a colour is a paint.
  Paint(const Color& color) : solid_(color) {}
  explicit Paint(Fn fn) : fn_(std::move(fn)) {}

  static Paint Solid(const Color& color) { return Paint(color); }
  // Along the line from `from` to `to`; before and after it the end colours.
  static Paint Linear(glm::vec2 from, glm::vec2 to, Gradient gradient);
  // By distance from `center`, 0 there and 1 at `radius`; `scale` stretches it into an
  // ellipse (x and y radii = radius * scale).
  static Paint Radial(glm::vec2 center, float radius, Gradient gradient, glm::vec2 scale = {1, 1});
  // By angle around `center`, 0 at `start` radians and 1 after a full turn.
  static Paint Sweep(glm::vec2 center, float start, Gradient gradient);

  Color At(glm::vec2 p) const { return fn_ ? fn_(p) : solid_; }
  bool IsSolid() const { return !fn_; }

 private:
  Color solid_ = Color::White();
  Fn fn_;
};

}  // namespace engine
