/*
 * Schedules the fade of alpha from 1 to 0 after the hold and the object's destruction for the
 * moment the fade ends, while each frame moves it up.
 */
#include "play/BonusText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

void BonusText::Start() {
  engine::Tween::Value(*this, 1, 0, FADE, [this](float v) { OnUpdate(v); }).SetDelay(HOLD);
  GetScene().Destroy(Object(), HOLD + FADE);
}

void BonusText::Update() {
  // Scaled by frame time, the speed is 0.6 / (0.7 + 0.3) = 0.6 units per second.
  Object().SetPosition(Object().Position() + glm::vec3(0, RISE / (HOLD + FADE) * engine::Time::deltaTime, 0));
}
