/*
 * Reuses objects: a pushed one is hidden and stored, and the last one stored is the first handed
 * out again. A pool does not track what it has handed out, so the user must push each object back
 * to the pool it came from.
 */
#include "bosses/Pooler.h"

#include "engine/core/Scene.h"

engine::GameObject* Pooler::GetPooledObject() {
  // An idle copy removed with its scene's objects in the meantime is skipped.
  while (!idle_.empty()) {
    engine::GameObject* kept = idle_.back().Get();
    idle_.pop_back();
    if (kept && !kept->IsDestroyed()) {
      kept->SetActive(true);
      return kept;
    }
  }
  // A new copy starts at the pool's position, while a reused one keeps the place it had when
  // pushed, so callers should position what they get.
  return GetScene().Instantiate(objectTemplate, Object().Position());
}

// Push an object once per use: duplicates are not checked, and two entries would hand the same
// object to two callers.
void Pooler::Push(engine::GameObject& object) {
  object.SetActive(false);
  idle_.emplace_back(&object);
}

// The pools are made once, in list order, so `templates` must be filled before this runs.
void MultiPooler::Awake() {
  for (const std::string& name : templates) {
    Pooler& pool = Object().AddComponent<Pooler>();
    pool.objectTemplate = name;
    pools_.push_back(&pool);
  }
}

engine::GameObject* MultiPooler::GetPooledObject(int index) {
  if (index < 0 || index >= static_cast<int>(pools_.size())) return nullptr;
  return pools_[static_cast<std::size_t>(index)]->GetPooledObject();
}

void MultiPooler::Push(engine::GameObject& object, int index) {
  if (index < 0 || index >= static_cast<int>(pools_.size())) return;
  pools_[static_cast<std::size_t>(index)]->Push(object);
}

const std::string& MultiPooler::Template(int index) const {
  static const std::string none;
  return index < 0 || index >= static_cast<int>(templates.size()) ? none : templates[static_cast<std::size_t>(index)];
}
