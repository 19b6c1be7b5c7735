#pragma once
// One line of text in its rectangle.
//
//   height      the text height in UI units (the font size as laid out)
//   color       the text colour (replaces style.color); tint and groups multiply it
//   alignH/V    where the line sits in the rectangle
//   autoShrink  scales the height down so the line fits the rectangle's width
// The text picture is made at the size it appears on the screen, with the style's
// outline and shadow scaled in proportion, so it is sharp on every screen. Text does
// not catch the pointer unless raycastTarget is set. Without a text engine nothing is
// drawn and widths measure 0.
#include <string>

#include "engine/render/TextEngine.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

class UiText : public UiGraphic {
 public:
  UiText() { raycastTarget = false; }

  std::string text;
  TextStyle style;
  Color color = Color::White();
  float height = 24;
  TextAlignH alignH = TextAlignH::Center;
  TextAlignV alignV = TextAlignV::Middle;
  bool autoShrink = false;

  // Width of the line at `height` in UI units, measured with the canvas's text engine.
  float PreferredWidth() const;
  // The height the line is drawn at when it measures `width` at `height`.
  float FittedHeight(float width) const;
  void Draw(Painter& painter) override;
};

}  // namespace engine
