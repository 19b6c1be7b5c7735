#pragma once
// The scene: owns its objects and runs one frame in the fixed order
//   clock, Start, Update, routines/timers/tweens, LateUpdate, systems (physics),
//   removal of destroyed objects.
// Objects created during a frame join the lists at once; destroyed ones leave at the end.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"

namespace engine {

// Builds an object's components and children; the object is already in the scene.
using Template = std::function<void(GameObject&)>;

class Scene {
 public:
  explicit Scene(std::string name = "Scene");
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Every object leaves, with OnDisable and OnDestroy, before the systems go.
  ~Scene();

  const std::string& Name() const { return name_; }

  GameObject& CreateObject(std::string name = "GameObject", GameObject* parent = nullptr);

  void RegisterTemplate(const std::string& name, Template build);
  bool HasTemplate(const std::string& name) const { return templates_.count(name) != 0; }
  // Builds a copy of a registered template; nullptr (and a log line) for an unknown name.
  GameObject* Instantiate(const std::string& templateName, const glm::vec3& position = glm::vec3(0),
                          const glm::quat& rotation = glm::quat(1, 0, 0, 0), GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& build, const glm::vec3& position = glm::vec3(0),
                          const glm::quat& rotation = glm::quat(1, 0, 0, 0), GameObject* parent = nullptr,
                          std::string name = "GameObject");

  // Marks `object` and its children; they leave the scene at the end of the frame on
  // which the delay is over. Until then they stay readable but get no more hooks.
  void Destroy(GameObject& object, float delay = 0);
  // Destroys every object that is not persistent (a scene change).
  void DestroyAllButPersistent();

  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& o : objects_)
      if (!o->IsDestroyed() && o->ActiveInHierarchy())
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  std::size_t ObjectCount() const { return objects_.size(); }
  // Objects in creation order, including those marked for destruction.
  std::vector<GameObject*> Objects() const;

  // One frame of `dt` seconds.
  void Step(float dt = Time::FIXED_DELTA);
  bool InStep() const { return stepping_; }

  RoutineRunner& Routines() { return routines_; }
  TimerQueue& Timers() { return timers_; }
  TweenRunner& Tweens() { return tweens_; }

  // The scene's system of type S, made on first use.
  template <class S>
  S& System() {
    auto it = systemIndex_.find(std::type_index(typeid(S)));
    if (it != systemIndex_.end()) return static_cast<S&>(*systems_[it->second]);
    auto system = std::make_unique<S>(*this);
    S& ref = *system;
    systemIndex_.emplace(std::type_index(typeid(S)), systems_.size());
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class S>
  S* FindSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(S)));
    return it == systemIndex_.end() ? nullptr : static_cast<S*>(systems_[it->second].get());
  }

 private:
  friend class GameObject;

  void RegisterComponent(Component& component);
  void Awaken(Component& component);
  void OnActiveChanged(GameObject& object, bool active);
  void MarkDestroyed(GameObject& object);
  void FlushDestroyed();
  void RemoveObjects(std::vector<GameObject*> removed);
  static bool Live(const Component& c) { return !c.Object().IsDestroyed() && c.IsActiveAndEnabled(); }

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order
  std::vector<Component*> awakeQueue_;  // components made while a template is being built
  int building_ = 0;
  std::vector<GameObject*> pendingDestroy_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroy_;
  std::map<std::string, Template, std::less<>> templates_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::map<std::type_index, std::size_t> systemIndex_;
  RoutineRunner routines_;
  TimerQueue timers_;
  TweenRunner tweens_;
  std::uint64_t nextId_ = 1;
  bool stepping_ = false;
};

}  // namespace engine
