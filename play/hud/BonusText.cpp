#include "play/hud/BonusText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "play/level/MonoUtils.h"
#include "play/level/UICamera.h"

namespace {
constexpr int FIGURE_SORTING = 30;
constexpr float DEFAULT_HALF_FIELD = 1.8f;  // the design field's half width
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
  float width = 0;
  for (char c : text) {
    engine::Sprite picture = mono->FigureSprite(c);
    if (!picture) continue;
    width += picture.size.x - (pictures.empty() ? 0 : FIGURE_OVERLAP);
    pictures.push_back(std::move(picture));
  }
  // A bonus earned at the edge of the field is moved in so that all of it shows.
  const float halfField = UICamera::instance ? UICamera::instance->width : DEFAULT_HALF_FIELD;
  const glm::vec3 at = Object().Position();
  const float room = std::max(0.0f, halfField - width / 2);
  Object().SetPosition({std::clamp(at.x, -room, room), at.y, at.z});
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
