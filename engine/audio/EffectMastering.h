#pragma once

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace engine::synth {

// Finishes a dry mono effect: adds `room` of stereo reverb (0 keeps it dry and narrow),
// lets the tail ring out and fade, and scales it so its loudest sample sits at `peak`.
AudioClip MasterEffect(std::string name, const std::vector<float>& dry, float peak, float room);

}  // namespace engine::synth
