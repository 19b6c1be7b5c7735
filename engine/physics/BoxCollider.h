#pragma once
// A rectangular trigger, `size` wide and high in the object's space, centred on the
// offset, turning with the object. Box2D rounds its corners by its polygon radius
// (0.01), so exactly touching boxes overlap as circles do.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(const glm::vec2& size = glm::vec2(1), const glm::vec2& offset = glm::vec2(0))
      : Collider(offset), size_(size) {}

  const glm::vec2& Size() const { return size_; }
  void SetSize(const glm::vec2& size);

 private:
  std::unique_ptr<b2Shape> BuildShape(const glm::vec2& scale) const override;

  glm::vec2 size_;
};

}  // namespace engine
