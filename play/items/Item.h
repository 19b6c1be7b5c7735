#pragma once
// A pickup in the play field. A flying shot that touches it is spent on it (the shot
// tells the level, which hands the shot to the item), and the item does its kind's task: loads a special ball into the shooter, pauses or rolls back the
// chains, starts a rain of bombs, or sends coins flying. It goes by itself after 10 s.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "play/items/ItemTable.h"

class Sphere;

class Item : public engine::Component {
 public:
  static constexpr float LIFE = 10;
  static constexpr float REMOVE_DELAY = 0.1f;

  ItemKind kind = ItemKind::Bomb;
  engine::Ref<Sphere> flyingSphere;

  explicit Item(ItemKind k) : kind(k) {}

  void Start() override;
  // `shot` was spent on this item: the item goes 0.1 s later and does its kind's task.
  void DoTask(Sphere& shot);

 private:
  bool done_ = false;
};
