#pragma once
// Effect copies placed at a target: just in front of it (z - 1) and unrotated, removed
// after `life` seconds (left to the effect itself for 0), and, when following, kept in
// front of the target every frame while it exists.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

engine::GameObject* ShowEffect(const engine::Template& effect, engine::GameObject& target, float life, bool following);
