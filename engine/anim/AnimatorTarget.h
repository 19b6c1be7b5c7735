#pragma once
// One node an animator moves: found below the animator's object by its path of child
// names, with the rest pose it is animated from. The rest pose is the node's local
// position, rotation and scale when it is first found; when anything else moves, turns or
// scales the node between two frames of animation (layout, a tween, game code), the new
// values become its rest pose, so animation always composes with them.
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimatedTint.h"
#include "engine/anim/NodeOffset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimatorTarget {
 public:
  // With `ownsTint` the target writes its colour into an AnimatedTint on the node.
  AnimatorTarget(std::string path, bool ownsTint);

  const std::string& Path() const { return path_; }
  bool OwnsTint() const { return ownsTint_; }
  // The node, looked up again while it is missing (children made later are found, and a
  // destroyed one is let go). A path that leads nowhere is reported once.
  GameObject* Bind(GameObject& root);
  void Apply(const NodeOffset& offset);
  // Back to the rest pose and white.
  void Restore();

 private:
  static GameObject* Find(GameObject& root, const std::string& path);
  void AdoptOutsideChanges(GameObject& node);

  std::string path_;
  bool ownsTint_;
  bool reportedMissing_ = false;
  Ref<GameObject> node_;
  Ref<AnimatedTint> tint_;
  glm::vec3 restPosition_{0.0f};
  glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 restScale_{1.0f};
  glm::vec3 writtenPosition_{0.0f};
  glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 writtenScale_{1.0f};
};

}  // namespace engine
