/*
 * Draws a short text as a row of child pictures that rise and fade together. Start lays them out
 * once and then books both the fade and the object's destruction. Update moves the parent so the
 * children follow, and the fade reaches each picture through the kept references.
 */
#include "play/hud/BonusText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "play/level/MonoUtils.h"
#include "play/level/SafeField.h"

namespace {
constexpr int FIGURE_SORTING = 30;
}

void BonusText::Start() {
  LayOut();
  engine::Tween::Value(*this, 1, 0, FADE, [this](float v) { OnUpdate(v); }).SetDelay(HOLD);
  GetScene().Destroy(Object(), HOLD + FADE);
}

void BonusText::LayOut() {
  const MonoUtils* mono = MonoUtils::instance.Get();
  if (!mono) return;
  std::vector<engine::Sprite> pictures;
  float width = 0, height = 0;
  for (char c : text) {
    engine::Sprite picture = mono->FigureSprite(c);
    if (!picture) continue;
    // Only the first picture adds its full width: three figures 0.4 wide take 0.4 + 0.36 + 0.36 =
    // 1.12, which matches the steps of `left` below.
    width += picture.size.x - (pictures.empty() ? 0 : FIGURE_OVERLAP);
    height = std::max(height, picture.size.y);
    pictures.push_back(std::move(picture));
  }
  // A bonus earned at the edge of the field is moved in so that all of it shows, all the
  // way up its rise, and stays under the header.
  const engine::Rect field = SafeField::World(GetScene());
  const glm::vec3 at = Object().Position();
  const glm::vec2 low = SafeField::KeepInside(field, {at.x, at.y}, {width / 2, height / 2});
  const glm::vec2 high = SafeField::KeepInside(field, {at.x, at.y + RISE}, {width / 2, height / 2});
  // The lower of two starts wins: the kept-in start, or the kept-in end less the rise. If the
  // highest allowed centre is 4 and the bonus is at 3.8, the end 4.4 is cut to 4, so it starts at
  // 3.4.
  Object().SetPosition({low.x, std::min(low.y, high.y - RISE), at.z});
  float left = -width / 2;
  for (engine::Sprite& picture : pictures) {
    engine::GameObject& figure = GetScene().CreateObject("Figure", &Object());
    figure.SetLocalPosition({left + picture.size.x / 2, 0, FIGURE_DEPTH});
    left += picture.size.x - FIGURE_OVERLAP;
    auto& look = figure.AddComponent<engine::SpriteRenderer>(std::move(picture));
    look.sortingOrder = FIGURE_SORTING;
    figures_.emplace_back(&look);
  }
}

void BonusText::OnUpdate(float value) {
  alpha = value;
  for (const auto& figure : figures_)
    if (engine::SpriteRenderer* look = figure.Get()) look->tint.a = value;
}

void BonusText::Update() {
  Object().SetPosition(Object().Position() + glm::vec3(0, RISE / (HOLD + FADE) * engine::Time::deltaTime, 0));
}
