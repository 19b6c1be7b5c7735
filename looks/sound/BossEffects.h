#pragma once

#include "engine/audio/EffectRecipe.h"

#include <span>

namespace engine::synth {

// Bosses, movers and the cannon.
std::span<const EffectRecipe> BossEffects();

}  // namespace engine::synth
