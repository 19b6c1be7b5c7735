/*
 * Finds a node by path, remembers its rest pose and writes offsets on top of it. Binding must come
 * before applying, as applying does nothing without a node. The last written values are kept
 * beside the rest pose, so a value that differs on the next write shows that something else moved
 * the node.
 */
#include "engine/anim/AnimatorTarget.h"

#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

namespace engine {

AnimatorTarget::AnimatorTarget(std::string path, bool ownsTint) : path_(std::move(path)), ownsTint_(ownsTint) {}

GameObject* AnimatorTarget::Find(GameObject& root, const std::string& path) {
  GameObject* node = &root;
  std::string_view rest = path;
  while (node != nullptr && !rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    // Empty pieces are skipped, so an empty path names the root and "Panel//Title" finds the same
    // node as "Panel/Title".
    if (!name.empty()) node = node->FindChild(name);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return node;
}

GameObject* AnimatorTarget::Bind(GameObject& root) {
  if (GameObject* node = node_.Get(); node != nullptr && !node->IsDestroyed()) return node;
  node_.Reset();
  tint_.Reset();
  GameObject* node = Find(root, path_);
  if (node == nullptr || node->IsDestroyed()) {
    if (!reportedMissing_)
      spdlog::warn("Animator on '{}': no child at '{}'; its curves are skipped until it exists", root.Name(), path_);
    reportedMissing_ = true;
    return nullptr;
  }
  node_ = node;
  restPosition_ = writtenPosition_ = node->LocalPosition();
  restRotation_ = writtenRotation_ = node->LocalRotation();
  restScale_ = writtenScale_ = node->LocalScale();
  if (ownsTint_) {
    AnimatedTint* tint = node->GetComponent<AnimatedTint>();
    tint_ = tint != nullptr ? tint : &node->AddComponent<AnimatedTint>();
  }
  return node;
}

void AnimatorTarget::AdoptOutsideChanges(GameObject& node) {
  // With rest x 10 and offset 5, x is written as 15; if layout then sets 40, rest becomes 40 and
  // the next write is 45.
  if (node.LocalPosition() != writtenPosition_) restPosition_ = node.LocalPosition();
  if (node.LocalRotation() != writtenRotation_) restRotation_ = node.LocalRotation();
  if (node.LocalScale() != writtenScale_) restScale_ = node.LocalScale();
}

void AnimatorTarget::Apply(const NodeOffset& offset) {
  GameObject* node = node_.Get();
  if (node == nullptr) return;
  AdoptOutsideChanges(*node);
  writtenPosition_ = restPosition_ + glm::vec3(offset.position, 0.0f);
  // Multiplied on the right, so the turn is about the z axis as the rest rotation has turned it.
  writtenRotation_ = restRotation_ * glm::angleAxis(glm::radians(offset.rotationZ), glm::vec3(0, 0, 1));
  writtenScale_ = restScale_ * glm::vec3(offset.scale, 1.0f);
  node->SetLocalPosition(writtenPosition_);
  node->SetLocalRotation(writtenRotation_);
  node->SetLocalScale(writtenScale_);
  if (AnimatedTint* tint = tint_.Get()) tint->color = offset.tint;
}

void AnimatorTarget::Restore() { Apply(NodeOffset{}); }

}  // namespace engine
