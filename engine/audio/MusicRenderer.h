#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicScore.h"


namespace engine::synth {

// Renders a theme to a stereo clip that loops without a seam: every note, echo and
// reverb tail that rings past the end is wrapped onto the start, exactly as it would
// sound coming round from the previous pass. Unreadable score tokens are logged and rest;
// a theme without a positive tempo and length is logged and renders as an empty clip.
AudioClip RenderTheme(const MusicTheme& theme);

}  // namespace engine::synth
