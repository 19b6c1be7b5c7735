#pragma once

#include "engine/audio/EffectRecipe.h"

#include <span>

namespace engine::synth {

// Winning, losing, combos, items, the countdown and the button click.
std::span<const EffectRecipe> RewardEffects();

}  // namespace engine::synth
