/*
 * Runs the life of a scene's objects: creating them, waking their components, calling the hooks of
 * each frame and removing what was destroyed. A new component goes through Awaken, at once or
 * after the template being built is complete, and Step then gives it Start, Update and LateUpdate
 * while it is live. Destruction has two stages: MarkDestroyed only sets a flag and queues the
 * object, and FlushDestroyed later runs the closing hooks and frees it. The flush comes last in
 * Step, so pointers to objects destroyed during a frame can still be read until that frame ends.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

// Clears the flag when the scope ends, also when a hook throws.
struct SteppingGuard {
  bool& flag;
  explicit SteppingGuard(bool& f) : flag(f) { flag = true; }
  ~SteppingGuard() { flag = false; }
};

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Marks every object directly, so persistent ones and those with a pending delay go too. The flush
// runs their hooks while the members of the scene still exist.
Scene::~Scene() {
  for (const auto& object : objects_) MarkDestroyed(*object);
  FlushDestroyed();
  routines_.Purge();
  timers_.Purge();
  tweens_.Purge();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  // Each object has its own allocation, so references to it stay valid when objects_ grows.
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextId_++));
  GameObject& object = *objects_.back();
  if (parent) object.SetParent(parent, false);
  return object;
}

void Scene::RegisterTemplate(const std::string& name, Template build) { templates_[name] = std::move(build); }

GameObject* Scene::Instantiate(const std::string& templateName, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) {
    spdlog::error("No template named '{}' in scene '{}'", templateName, name_);
    return nullptr;
  }
  // Copied: the template may register templates while it builds.
  const Template build = it->second;
  return &Instantiate(build, position, rotation, parent, templateName);
}

GameObject& Scene::Instantiate(const Template& build, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent, std::string name) {
  // Counts nested builds, because a template may instantiate another. With B built inside A the
  // count goes 1, 2, 1, 0, and the components of both wake only at 0.
  ++building_;
  GameObject& object = CreateObject(std::move(name), parent);
  if (build) build(object);
  // Set after the build, so these values replace what the template set, and before Awake, which
  // already sees the final placement.
  object.SetPosition(position);
  object.SetRotation(rotation);
  if (--building_ == 0) {
    // Awake runs once the whole template exists, so components can find each other.
    auto queue = std::move(awakeQueue_);
    awakeQueue_.clear();
    for (Component* c : queue)
      if (c->life_->alive) Awaken(*c);
  }
  return object;
}

void Scene::RegisterComponent(Component& component) {
  components_.push_back(&component);
  if (building_ > 0)
    awakeQueue_.push_back(&component);
  else
    Awaken(component);
}

// Awake runs even on an inactive object; OnEnable has to wait until the object is active. The flag
// is set before the hook, so Awake itself may change the active state and trigger OnEnable through
// OnActiveChanged; enableNotified_ then prevents a second call here.
void Scene::Awaken(Component& c) {
  if (c.awoken_) return;
  c.awoken_ = true;
  c.Awake();
  if (!c.Object().IsDestroyed() && c.IsActiveAndEnabled() && !c.enableNotified_) {
    c.enableNotified_ = true;
    c.OnEnable();
  }
}

// Uses enableNotified_ to keep OnEnable and OnDisable strictly alternating. Children that are
// switched off themselves are skipped with their subtrees, since a change above them does not
// alter their state.
void Scene::OnActiveChanged(GameObject& object, bool active) {
  if (object.IsDestroyed()) return;
  // Index loop: a hook may add components to this object.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.awoken_ || !c.enabled_) continue;
    if (active && !c.enableNotified_) {
      c.enableNotified_ = true;
      c.OnEnable();
    } else if (!active && c.enableNotified_) {
      c.enableNotified_ = false;
      c.OnDisable();
    }
  }
  // Copied, so a hook that adds or removes children does not disturb the loop.
  const auto children = object.children_;
  for (GameObject* child : children)
    if (child->activeSelf_) OnActiveChanged(*child, active);
}

// With a delay the object stays fully live until it is due: at time 2.0 a delay of 0.5 gives due
// 2.5. The Ref lets the entry be dropped if the object is gone before then.
void Scene::Destroy(GameObject& object, float delay) {
  if (object.IsDestroyed()) return;
  if (delay > 0)
    delayedDestroy_.push_back({Ref<GameObject>(object), Time::time + delay});
  else
    MarkDestroyed(object);
}

// Queues a parent ahead of its children. The flag check lets an object enter the queue only once,
// however often it is destroyed.
void Scene::MarkDestroyed(GameObject& object) {
  if (object.destroyed_) return;
  object.destroyed_ = true;
  pendingDestroy_.push_back(&object);
  for (GameObject* child : object.children_) MarkDestroyed(*child);
}

// Only roots are tested, and their children follow them, so persistence counts on the root alone.
// Destroy only marks here, which leaves objects_ unchanged during the loop.
void Scene::DestroyAllButPersistent() {
  for (const auto& object : objects_)
    if (!object->parent_ && !object->persistent_) Destroy(*object);
}

void Scene::FlushDestroyed() {
  std::erase_if(delayedDestroy_, [](DelayedDestroy& d) {
    if (!d.object) return true;
    if (Time::time + Time::EPSILON < d.due) return false;
    d.object->GetScene().MarkDestroyed(*d.object);
    return true;
  });
  // A closing hook may destroy further objects; they form a new batch, handled before this
  // returns.
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    // The whole batch gets OnDisable before the first OnDestroy, and nothing is freed until both
    // passes are over, so hooks can still reach other objects of the batch.
    for (GameObject* o : batch)
      for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        if (c.enableNotified_) {
          c.enableNotified_ = false;
          c.OnDisable();
        }
      }
    for (GameObject* o : batch)
      for (std::size_t i = 0; i < o->components_.size(); ++i)
        if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
    RemoveObjects(std::move(batch));
  }
}

void Scene::RemoveObjects(std::vector<GameObject*> removed) {
  // All flags are cleared first, because the purges and erasures below choose what to drop by
  // them.
  for (GameObject* o : removed) {
    o->life_->alive = false;
    for (auto& c : o->components_) c->life_->alive = false;
  }
  for (GameObject* o : removed) {
    if (o->parent_ && o->parent_->life_->alive) std::erase(o->parent_->children_, o);
  }
  // Work owned by the removed objects is freed before the objects themselves, so no
  // routine frame outlives the component it belongs to.
  routines_.Purge();
  timers_.Purge();
  tweens_.Purge();
  // The lists of raw pointers are cleaned while the components still exist; erasing from objects_
  // first would leave these tests reading freed memory.
  std::erase_if(components_, [](Component* c) { return !c->life_->alive; });
  std::erase_if(awakeQueue_, [](Component* c) { return !c->life_->alive; });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->life_->alive; });
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->Name() == name) return o.get();
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->CompareTag(tag)) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& o : objects_)
    if (o->CompareTag(tag) && !o->IsDestroyed() && o->ActiveInHierarchy()) found.push_back(o.get());
  return found;
}

std::vector<GameObject*> Scene::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_) out.push_back(o.get());
  return out;
}

void Scene::Step(float dt) {
  SteppingGuard guard(stepping_);
  // The clock moves first, so hooks, routines, timers and tweens all see the new time.
  Time::Advance(dt);

  // Components made by a Start wait for the next frame's Start.
  const std::size_t toStart = components_.size();
  for (std::size_t i = 0; i < toStart && i < components_.size(); ++i) {
    Component* c = components_[i];
    // An inactive component keeps started_ false and gets its Start on the first frame that finds
    // it live.
    if (!c->started_ && c->awoken_ && Live(*c)) {
      c->started_ = true;
      c->Start();
    }
  }
  // Goes by index because an Update may append components. Those are not started yet and are
  // passed over, and Live is tested per component since an earlier hook may have destroyed or
  // disabled it.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->started_ && Live(*c)) c->Update();
  }
  routines_.Step();
  timers_.Step();
  tweens_.Step();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->started_ && Live(*c)) c->LateUpdate();
  }
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Step(dt);
  FlushDestroyed();
}

}  // namespace engine
