// The level's items: the drop after an explosion, the task of an item a shot is spent
// on, and the trace of what special shots took off the board.
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "kit/sound/Sound.h"
#include "play/hud/BonusText.h"
#include "play/hud/TimerCountdown.h"
#include "play/items/Item.h"
#include "play/level/MainController.h"
#include "play/level/MonoUtils.h"
#include "play/level/UICamera.h"

// Gathers what the drop rule needs, lets itemDrop decide, and places the chosen item. Without a
// loaded level there is no item config, so nothing drops.
void MainController::SpawnRandomItem(const std::vector<Sphere*>& explodedBalls) {
  if (!attacks) return;
  std::vector<glm::vec3> positions;
  for (const Sphere* s : explodedBalls) positions.push_back(s->Location());
  // Stays empty when no chain exists, which the rule receives as no distance at all.
  std::optional<float> front;
  if (SphereController* chain = SphereController::instance.Get()) front = chain->KhoangCachLo();
  // Half sizes used when the scene has no UICamera.
  float halfWidth = 1.8f, halfHeight = 3.2f;
  if (const UICamera* camera = UICamera::instance.Get()) {
    halfWidth = camera->width;
    halfHeight = camera->height;
  }
  const std::optional<ItemDrop::Drop> drop =
      itemDrop.Decide(attacks->itemConfig, positions, engine::Time::time, front, numPaths, halfWidth, halfHeight);
  MonoUtils* mono = MonoUtils::instance.Get();
  // An item number past the end of the template list drops nothing: with five templates, 4 is the
  // last that can appear.
  if (!drop || !mono || drop->item >= static_cast<int>(mono->items.size())) return;
  if (drop->boosterSound) Sound::Play(Sound::Others::booster, 0.5f);
  engine::GameObject& item = GetScene().Instantiate(mono->items[static_cast<std::size_t>(drop->item)], drop->position,
                                                    glm::quat(1, 0, 0, 0), nullptr, "Item");
  const Item* kind = item.GetComponent<Item>();
  Trace("item_drop", {{"kind", kind ? ItemTable::Name(kind->kind) : "Item"}, {"x", drop->position.x}, {"y", drop->position.y}});
}

// An object without an Item component is ignored and the shot left alone. The hit is traced before
// the task runs, so it precedes whatever the task traces.
void MainController::OnShotHitsItem(engine::GameObject& item, Sphere& shot) {
  Item* it = item.GetComponent<Item>();
  if (!it) return;
  Trace("item_hit", {{"kind", ItemTable::Name(it->kind)}});
  it->DoTask(shot);
}

void MainController::OnSpecial(int path, SphereKind kind, int removed) {
  Trace("special", {{"path", path}, {"kind", KindName(kind)}, {"removed", removed}});
}

// The label and the trace appear even when no countdown is there to gain the time; 5 seconds shows
// as "+5s".
void MainController::AddCountdownTime(int seconds, const glm::vec3& position) {
  if (TimerCountdown* countdown = TimerCountdown::instance.Get()) countdown->timed += seconds;
  Trace("time_bonus", {{"seconds", seconds}});
  engine::GameObject& label = GetScene().CreateObject("TimeBonus");
  label.SetPosition(position);
  label.AddComponent<BonusText>().text = "+" + std::to_string(seconds) + "s";
}
