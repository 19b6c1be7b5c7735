#pragma once

#include "engine/audio/MusicScore.h"

namespace engine::synth {

// The game's four loops. Home: calm and friendly, for the menus. Main1..Main3: the play
// themes, each in its own key, tempo and band.
MusicTheme HomeTheme();
MusicTheme Main1Theme();
MusicTheme Main2Theme();
MusicTheme Main3Theme();

}  // namespace engine::synth
