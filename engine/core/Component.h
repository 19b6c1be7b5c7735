#pragma once
// A behaviour attached to a GameObject. The scene calls its hooks in this order:
// Awake when created (after the whole template is built), OnEnable whenever it becomes
// active and enabled, Start on the first frame on which it is active, then Update and
// LateUpdate every frame, OnTriggerEnter/OnTriggerExit after the physics step,
// OnDisable when it stops being active or is destroyed, and OnDestroy last.
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Scene;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& Object() const { return *owner_; }
  Scene& GetScene() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy and not marked for destruction.
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);

  const LifePtr& Lifetime() const { return life_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnTriggerExit(GameObject& /*other*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  LifePtr life_ = std::make_shared<Life>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable was called and OnDisable not yet
};

}  // namespace engine
