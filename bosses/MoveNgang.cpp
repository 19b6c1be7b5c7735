/*
 * Flies along a direction set once in Start; both ball checks, the late overlap and the trigger,
 * end in Spend.
 */
#include "bosses/MoveNgang.h"

#include <glm/geometric.hpp>

#include "bosses/ChainTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "kit/scenes/Tags.h"

glm::vec3 MoveNgang::ChooseTarget() { return ChainTarget::Choose(ChainTarget::Positions()); }

void MoveNgang::Start() {
  BossProjectile::Start();
  // Depth is left out, so a ball at another depth does not slow the flight across the field.
  const glm::vec3 d = glm::vec3(x, y, 0) - glm::vec3(Position().x, Position().y, 0);
  // Standing exactly on the target leaves no direction to normalize, so the default, straight
  // down, is kept.
  if (glm::length(d) > 0) direction = glm::normalize(d);
}

void MoveNgang::Update() {
  if (IsSpent()) return;
  SetPosition(Position() + direction * SPEED * engine::Time::deltaTime);
  if (ChainTarget::OutOfField(Position())) Remove();
}

void MoveNgang::LateUpdate() { SpendOnBall(); }

void MoveNgang::OnTriggerEnter(engine::GameObject& other) {
  if (!IsSpent() && other.CompareTag(Tags::BALL)) Spend();
}
