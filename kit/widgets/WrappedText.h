#pragma once
// Text over several lines in its rectangle: words are wrapped to the rectangle's width, a
// "\n" always starts a new line, and when the lines are too many for the rectangle's height
// the text is drawn smaller (down to MIN_SCALE of its height) until they fit. A word wider
// than the rectangle keeps a line of its own. Lines are centred, or aligned by alignH; the
// block sits in the rectangle by alignV.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiText.h"

class WrappedText : public engine::UiText {
 public:
  static constexpr float MIN_SCALE = 0.6f;

  // Distance between line tops, in line heights.
  float lineSpacing = 1.25f;

  // The lines `text` takes at `width`, with `measure` giving the width of a piece of text.
  static std::vector<std::string> WrapLines(std::string_view text, float width,
                                            const std::function<float(const std::string&)>& measure);

  void Draw(engine::Painter& painter) override;
};
