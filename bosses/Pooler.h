#pragma once
// Object pools: GetPooledObject hands out an idle copy, shown again, or makes a new one
// when none is idle; Push hides an object and keeps it for the next call. MultiPooler
// keeps one such pool per template of its list, by index (an index outside the list
// hands out nothing and keeps nothing).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Pooler : public engine::Component {
 public:
  std::string objectTemplate;

  // Null when the template is not registered.
  engine::GameObject* GetPooledObject();
  void Push(engine::GameObject& object);
  std::size_t Idle() const { return idle_.size(); }

 private:
  std::vector<engine::Ref<engine::GameObject>> idle_;
};

class MultiPooler : public engine::Component {
 public:
  std::vector<std::string> templates;

  engine::GameObject* GetPooledObject(int index);
  void Push(engine::GameObject& object, int index);
  // The template of `index`; empty outside the list.
  const std::string& Template(int index) const;

  void Awake() override;

 private:
  std::vector<Pooler*> pools_;
};
