#pragma once
// A creature that walks its round between two or three points (`haidiem` = "hai điểm",
// two points) at `speed`, facing where it goes: two points, pos1 <-> pos2, mirrored on
// the way back; three points, pos1 -> pos2 -> pos3 -> pos1, mirrored from pos3 (and
// from pos2 when Flix_Pos2 is set). It starts towards `startPos`.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MovingEme : public engine::Component {
 public:
  glm::vec3 pos1{0}, pos2{0}, pos3{0};
  float speed = 1;
  glm::vec3 startPos{0};
  bool haidiem = false;
  bool Flix_Pos2 = false;
  glm::vec3 nextPos{0};
  engine::Ref<engine::GameObject> picture;  // mirrored left to right when flipped

  void Start() override { nextPos = startPos; }
  void Update() override;

 private:
  void Head(const glm::vec3& next, bool flipped);
};
