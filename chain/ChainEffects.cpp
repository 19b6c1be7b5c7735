/*
 * Places a copy of an effect template at a target, returning null for an empty template.
 */
#include "chain/ChainEffects.h"

#include "chain/EffectFollower.h"

engine::GameObject* ShowEffect(const engine::Template& effect, engine::GameObject& target, float life, bool following) {
  if (!effect) return nullptr;
  engine::Scene& scene = target.GetScene();
  const glm::vec3 offset(0, 0, -1);
  engine::GameObject& copy = scene.Instantiate(effect, target.Position() + offset, glm::quat(1, 0, 0, 0), nullptr, "Effect");
  if (life > 0) scene.Destroy(copy, life);
  // The copy has no parent, so without this it stays behind when the target moves.
  if (following) copy.AddComponent<EffectFollower>(target, offset);
  return &copy;
}
