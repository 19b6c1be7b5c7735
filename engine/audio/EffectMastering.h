#pragma once

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace engine::synth {

// No effect's sample goes above this, -1 dBFS, whatever loudness it is asked for.
inline constexpr double EFFECT_PEAK_CEILING_DB = -1.0;

// Finishes a dry mono effect: adds `room` of stereo reverb (0 keeps it dry and narrow),
// lets the tail ring out and fade, and scales it to `loudness` LUFS (Loudness.h). Where
// that would lift its peak over the ceiling it stops at the ceiling, quieter than asked,
// and logs how loud it got.
AudioClip MasterEffect(std::string name, const std::vector<float>& dry, double loudness, float room);

}  // namespace engine::synth
