/*
 * Small per-frame components that each correct their own object's position, rotation or velocity.
 */
#include "bosses/SmallMovers.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

void LimitPosition::LateUpdate() {
  engine::GameObject& o = Object();
  const glm::vec3 at = o.Position();
  // A maximum below the minimum counts as the minimum, as std::clamp needs ordered bounds: 2 and 1
  // pin x to 2.
  o.SetPosition({std::clamp(at.x, minXAndY.x, std::max(minXAndY.x, maxXAndY.x)),
                 std::clamp(at.y, minXAndY.y, std::max(minXAndY.y, maxXAndY.y)), at.z});
}

void Rb2DFollowTarget::Update() {
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  const engine::GameObject* followed = target.Get();
  if (!body || !followed || engine::Time::deltaTime <= 0) return;
  // The physics step of this frame moves the body by velocity x the frame time.
  const glm::vec3 gap = followed->Position() - Object().Position();
  // A gap of 0.5 in a 0.02 s frame gives a velocity of 25.
  body->velocity = glm::vec3(gap.x, gap.y, 0) / engine::Time::deltaTime;
}

void DontRotate::Update() { Object().SetRotation(glm::quat(1, 0, 0, 0)); }

void CRotate::Update() {
  engine::GameObject& o = Object();
  o.SetRotationZ(o.RotationZ() + speed * engine::Time::deltaTime);
}
