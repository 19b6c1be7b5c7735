/*
 * Chooses the next stop by exact comparison, which works because StepTowards returns `to` itself
 * on its last step and not a computed point near it.
 */
#include "bosses/BossStops.h"

#include <glm/geometric.hpp>

glm::vec3 BossStops::After(const glm::vec3& at, const glm::vec3& next) const {
  if (at == B) return C.value_or(A);
  if (C && at == *C) return A;
  if (at == A) return B;
  return next;
}

glm::vec3 StepTowards(const glm::vec3& from, const glm::vec3& to, float step) {
  const glm::vec3 way = to - from;
  const float length = glm::length(way);
  if (length <= step || length == 0) return to;
  return from + way * (step / length);
}

bool BossBody::StepBody(const glm::vec3& to, float step) const {
  engine::GameObject* moved = body.Get();
  // Without a body the answer is "there", so a loop waiting for arrival ends.
  if (!moved) return true;
  moved->SetPosition(StepTowards(moved->Position(), to, step));
  return moved->Position() == to;
}
