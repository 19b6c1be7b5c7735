#pragma once

#include <string_view>
#include <vector>

namespace engine::synth {

// How one sound effect is made: the recipe renders it dry and mono; the bank then adds
// `room` (reverb, 0 for none), levels it to `loudness` (LUFS, Loudness.h) and makes it stereo.
struct EffectRecipe {
    std::string_view name;
    std::vector<float> (*make)();
    float loudness = -20.0f;
    float room = 0.0f;
};

}  // namespace engine::synth
