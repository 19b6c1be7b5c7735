/*
 * Shows one praise picture at a time, for a fixed time. DoTask starts the timer and places the
 * picture, Update counts it down, scales the object and hides the picture at the end, and the same
 * timer decides whether the next praise is let in. Every placement starts from the position stored
 * in Awake, so earlier shifts do not add up.
 */
#include "play/hud/Compliment.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "play/level/MonoUtils.h"
#include "play/level/SafeField.h"

namespace {

// Pops up over the first fifth, holds, and shrinks away over the last fifth.
float ScaleAt(float shown, float total) {
  const float pop = total / 5;
  // 1.5708 is a quarter turn, so the sine climbs from 0 to 1: with 1.2 s in all, the banner nears
  // scale 1.2 at 0.24 s and then drops to 1 for the hold.
  if (shown < pop) return Compliment::POP_SCALE * std::sin(1.5708f * shown / pop);
  if (shown > total - pop) return std::max(0.0f, (total - shown) / pop);
  return 1;
}

}  // namespace

void Compliment::Awake() {
  instance = this;
  home_ = Object().Position();
  if (GetComponent<engine::SpriteRenderer>()) return;
  auto& holder = Object().AddComponent<engine::SpriteRenderer>();
  holder.sortingOrder = SORTING_ORDER;
  holder.SetEnabled(false);
}

engine::Sprite Compliment::Picture(Type type) const {
  const auto i = static_cast<std::size_t>(type);
  if (i < sprites.size() && sprites[i]) return sprites[i];
  if (const MonoUtils* mono = MonoUtils::instance.Get()) return mono->PraiseSprite(type);
  return {};
}

bool Compliment::DoTask(Type type) {
  if (!IsAvailable2Show()) return false;
  type_ = type;
  showingFor_ = SHOW_TIME;
  auto* holder = GetComponent<engine::SpriteRenderer>();
  engine::Sprite picture = Picture(type);
  // With no picture the banner still stays busy for SHOW_TIME and the call returns true.
  if (holder && picture) {
    const glm::vec2 at = SafeField::KeepInside(SafeField::World(GetScene()), {home_.x, home_.y},
                                               picture.size * (POP_SCALE / 2));
    Object().SetPosition({at.x, at.y, home_.z});
    holder->SetSprite(std::move(picture));
    holder->SetEnabled(true);
    Object().SetLocalScale(glm::vec3(0, 0, 1));
  }
  return true;
}

std::optional<Compliment::Type> Compliment::Showing() const {
  if (IsAvailable2Show()) return std::nullopt;
  return type_;
}

void Compliment::Update() {
  if (showingFor_ <= 0) return;
  showingFor_ -= engine::Time::deltaTime;
  const float s = ScaleAt(SHOW_TIME - std::max(showingFor_, 0.0f), SHOW_TIME);
  Object().SetLocalScale(glm::vec3(s, s, 1));
  if (showingFor_ <= 0)
    if (auto* picture = GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(false);
}
