#pragma once
// The dialogs of the home screen and the map, in the shared dialog look:
//   Settings  music, sound, the colour-blind symbols and the aim guide, each with a
//             switch, and OK;
//   Rate      five stars, a line asking for a rating, "Later" (no) and "Rate" (yes).
#include "engine/core/Scene.h"
#include "kit/widgets/TButton.h"
#include "looks/art/ArtLibrary.h"

// The aim guide's switch of the settings dialog: the play field shows where a shot will go
// from the next level on.
class ButtonAimGuideToggle : public TButton {
 public:
  void Start() override;
  void OnButtonClick() override;
};

class MenuDialogs {
 public:
  static engine::Template Settings(engine::ArtLibrary& art);
  static engine::Template Rate(engine::ArtLibrary& art);
};
