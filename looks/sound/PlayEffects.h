#pragma once

#include "engine/audio/EffectRecipe.h"

#include <span>

namespace engine::synth {

// Shots, hits, explosions and the chain's own sounds.
std::span<const EffectRecipe> PlayEffects();

}  // namespace engine::synth
