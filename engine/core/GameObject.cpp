/*
 * Keeps the parent links, local transforms and cached activity of scene objects in step. Only
 * local values are stored: world values are worked out on request by walking up the parents, and
 * the world setters convert back into the parent's space. SetActive and SetParent first refresh
 * the cached activity down the tree and then tell the scene if this object's own activity flipped.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t id)
    : scene_(&scene), name_(std::move(name)), id_(id) {}

GameObject::~GameObject() { life_->alive = false; }

void GameObject::RefreshActiveInHierarchy() {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend only on this result and their own flags, so an unchanged one ends the walk.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = ActiveInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  const bool now = ActiveInHierarchy();
  if (was != now) scene_->OnActiveChanged(*this, now);
}

glm::mat4 GameObject::LocalToWorld() const {
  // Scale applies first, then rotation, then translation: with scale 2, a quarter turn about z and
  // position (5, 0, 0), the local point (1, 0, 0) lands on (5, 2, 0).
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->LocalToWorld() * m : m;
}

glm::vec3 GameObject::Position() const {
  if (!parent_) return localPosition_;
  return parent_->TransformPoint(localPosition_);
}

void GameObject::SetPosition(const glm::vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

glm::quat GameObject::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void GameObject::SetRotation(const glm::quat& q) {
  localRotation_ = parent_ ? glm::inverse(parent_->Rotation()) * q : q;
}

float GameObject::RotationZ() const {
  // The angle is read off the turned x axis, so it comes back between -180 and 180: 270 degrees
  // reads as -90.
  const glm::vec3 x = Rotation() * glm::vec3(1, 0, 0);
  return glm::degrees(std::atan2(x.y, x.x));
}

void GameObject::SetRotationZ(float degrees) {
  SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

glm::vec3 GameObject::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

glm::vec3 GameObject::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 GameObject::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

glm::vec3 GameObject::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 GameObject::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // Hanging an object under itself or a descendant would close a loop, and the recursive walks
  // would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(*this))) return;
  const bool was = ActiveInHierarchy();
  // The world values must be read before the links change, as they are computed through the old
  // parent.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  RefreshActiveInHierarchy();
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1);
    // Dividing by the size of the parent's scale undoes it per axis, the floor avoids dividing by
    // zero, and the sign is put back after: world scale 6 under a parent of -2 gives 6 / 2 * -1 =
    // -3.
    localScale_ = scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
  }
  const bool now = ActiveInHierarchy();
  if (was != now) scene_->OnActiveChanged(*this, now);
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  // A remembered answer, "none" included, may be wrong now. It is dropped before the scene is
  // told, so lookups made during registration already see the new component.
  lookups_.clear();
  scene_->RegisterComponent(*raw);
}

}  // namespace engine
