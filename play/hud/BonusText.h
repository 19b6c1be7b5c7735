#pragma once
// The "+1000" that floats up where a bonus was earned: it holds for 0.7 s, fades out over
// 0.3 s and goes. Its figures are the art library's bonus figures (from the template
// table), one child picture per character, centred on the object and kept inside the
// play field (SafeField) for the whole of its rise, so under the HUD; a headless run has
// none and keeps only the text.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class BonusText : public engine::Component {
 public:
  static constexpr float HOLD = 0.7f, FADE = 0.3f;
  static constexpr float RISE = 0.6f;  // units it floats up while it shows
  static constexpr float FIGURE_OVERLAP = 0.04f;  // neighbouring figures' outlines overlap by this
  static constexpr float FIGURE_DEPTH = -2.5f;    // over the balls, effects and the banner

  std::string text;
  float alpha = 1;

  // Writes the text: lays out its figures.
  void Start() override;
  void Update() override;
  // A step of the fade: every figure takes the alpha.
  void OnUpdate(float value);
  // The figures shown, left to right.
  const std::vector<engine::Ref<engine::SpriteRenderer>>& Figures() const { return figures_; }

 private:
  void LayOut();

  std::vector<engine::Ref<engine::SpriteRenderer>> figures_;
};
