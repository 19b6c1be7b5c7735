#pragma once
// The aim guide's setting: whether the play field shows where a shot will go. Kept in the
// store under "aim_guide"; on until the player turns it off.
#include <string_view>

class AimGuideSwitch {
 public:
  static constexpr std::string_view ENABLED_KEY = "aim_guide";

  static bool IsEnabled();
  static void SetEnabled(bool enabled);
};
