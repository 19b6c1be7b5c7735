#pragma once
// The points a moving boss stands at and the order it visits them (changeDirection): from
// `A` to `B`, from `B` to `C` (back to `A` when there is no `C`), from `C` to `A`. A boss
// stands at a point only when it is exactly there; anywhere else the next point stays what
// it was. A boss of two points has no `C`, so it alternates `A` and `B`.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct BossStops {
  glm::vec3 A{0}, B{0};
  std::optional<glm::vec3> C;

  // The point after the one `at` stands on; `next` when it stands on none.
  glm::vec3 After(const glm::vec3& at, const glm::vec3& next) const;
};

// `from` moved `step` units towards `to`, landing exactly on `to` once it is that close.
glm::vec3 StepTowards(const glm::vec3& from, const glm::vec3& to, float step);

// What a moving boss moves: the boss object it rides on (its picture, trigger, bar reference
// and shooters go with it), or its own object when it stands alone.
struct BossBody {
  engine::Ref<engine::GameObject> body;

  glm::vec3 BodyAt() const { return body ? body->Position() : glm::vec3(0); }
  void PutBody(const glm::vec3& at) const {
    if (engine::GameObject* moved = body.Get()) moved->SetPosition(at);
  }
  // One step of `step` units towards `to`; true once there.
  bool StepBody(const glm::vec3& to, float step) const;
};
