#pragma once
// The colour-blind aid: a symbol drawn on each ball colour (circle, triangle, square,
// diamond, star, cross). The choice is kept in the store under "color_blind_symbols"
// (off by default) and applied to the ball pictures at once.
#include <string_view>

#include "kit/widgets/TButton.h"

class ColorBlindAid {
 public:
  static constexpr std::string_view ENABLED_KEY = "color_blind_symbols";

  static bool IsEnabled();
  // Stores the choice and shows or hides the symbols.
  static void SetEnabled(bool enabled);
  // Shows or hides the symbols as stored (at the game's start).
  static void Apply();
};

// The switch of the settings dialog.
class ButtonColorBlindToggle : public TButton {
 public:
  void Start() override;
  void OnButtonClick() override;
};
