#pragma once
// What each explosion of one shot earns, by how many explosions of that shot came before
// it: the praise banner, the combo sound, the bonus, and the extras of the fourth (a fire
// ball) and the fifth (an item near the middle of the field).
#include <optional>

#include "kit/sound/Sound.h"
#include "play/hud/Compliment.h"

struct ComboStep {
  std::optional<Compliment::Type> banner;
  Sound::Others sound;
  int bonus;
  bool fireBall;
  bool praiseItem;

  // `before`: the explosions of this shot before this one (0 for the first).
  static ComboStep For(int before);
};
