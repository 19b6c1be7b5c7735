/*
 * Holds the projectile still until a game time fixed in Awake, then drops it until it leaves the
 * field or meets the cannon.
 */
#include "bosses/MoveDown.h"

#include "bosses/ChainTarget.h"
#include "chain/ChainOutlet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "kit/scenes/Tags.h"

namespace {
constexpr float BLAST_DEPTH = -2;
}  // namespace

void MoveDown::Awake() { fallFrom_ = engine::Time::time + HANG; }

void MoveDown::Update() {
  // EPSILON lets the fall begin on the intended frame when the clock lands a hair short of it.
  if (IsSpent() || engine::Time::time + engine::Time::EPSILON < fallFrom_) return;
  SetPosition(Position() - glm::vec3(0, SPEED * engine::Time::deltaTime, 0));
  if (ChainTarget::OutOfField(Position())) Remove();
}

void MoveDown::OnTriggerEnter(engine::GameObject& other) {
  if (IsSpent() || !other.CompareTag(Tags::CANNON)) return;
  Spend();
  // Spend has already run, so without a blast template the projectile still goes, just with no
  // effect.
  const ChainTemplates* templates = ChainTemplates::current;
  if (!templates || !templates->bombExplosion) return;
  engine::GameObject& blast = GetScene().Instantiate(templates->bombExplosion, glm::vec3(x, y, BLAST_DEPTH),
                                                     glm::quat(1, 0, 0, 0), nullptr, "BombExplosion");
  GetScene().Destroy(blast, BLAST_LIFE);
}
