/*
 * Gives a map button its level, its look and its answer to a press. Start derives the level from
 * the sibling position, binds OnClick and compares the level with the unlocked one. OnClick then
 * either stores the level and loads the play scene, or calls Refuse. The level and the lock are
 * settled once in Start, so the siblings must be in their final order by then.
 */
#include "screens/map/LevelButton.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "kit/dialogs/Toast.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/SceneLoader.h"
#include "kit/store/FirstPlay.h"
#include "kit/store/LevelController.h"
#include "kit/widgets/CButton.h"

namespace {

int SiblingIndex(const engine::GameObject& object) {
  const engine::GameObject* parent = object.Parent();
  // An object without a parent counts as the first, so it becomes level 1.
  if (!parent) return 0;
  const auto& siblings = parent->Children();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), &object) - siblings.begin());
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void LevelButton::Awake() { instance = this; }

void LevelButton::Start() {
  level = SiblingIndex(Object()) + 1;
  if (engine::UiText* text = levelText.Get()) text->text = std::to_string(level);
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Subscribe(*this, [this] { OnClick(); });

  const int unlocked = LevelController::GetUnlockLevel();
  if (level > unlocked) {
    locked_ = true;
    if (auto* look = GetComponent<CButton>()) look->SetActiveSprite(false);
    // It keeps its locked look but still hears a press, to say why it does not open.
    if (auto* button = GetComponent<engine::Button>()) button->interactable = true;
  }
  if (level < unlocked) {
    Show(stars, true);
    const int n = LevelController::GetNumStar(level, 1);
    // The stars fill from the first: a count of 2 shows star1 and star2 and hides star3.
    Show(star1, n >= 1);
    Show(star2, n >= 2);
    Show(star3, n >= 3);
  }
  if (level == unlocked) {
    if (starEffect) {
      // One unit nearer the viewer than the button.
      const glm::vec3 at = Object().Position() - glm::vec3(0, 0, 1);
      marker_ = &GetScene().Instantiate(starEffect, at, Object().Rotation(), &Object(), "Marker");
    }
    FirstPlay::flag = false;
  }
}

std::string LevelButton::LockedMessage(int unlockedLevel) {
  return "Finish level " + std::to_string(unlockedLevel) + " first";
}

bool LevelButton::IsShaking() const { return engine::Tween::IsTweening(*this); }

void LevelButton::Refuse() {
  auto& rect = engine::RectTransform::Of(Object());
  // A press during a shake must not record the displaced position, or the button would creep
  // sideways. This check has to come before StopAll, which ends the shake it looks for.
  if (!IsShaking()) restingPosition_ = rect.AnchoredPosition();
  engine::Tween::StopAll(*this);
  engine::Tween::Value(*this, 0, 1, SHAKE_SECONDS, [this, &rect](float t) {
    // Four full sine swings, faded linearly. The first peak, at t = 1/16, reaches 9 * 15/16, about
    // 8.4 units; at t = 1 the factor is 0.
    const float swing = std::sin(t * SHAKE_SWINGS * 2 * std::numbers::pi_v<float>) * (1 - t);
    rect.SetAnchoredPosition(restingPosition_ + glm::vec2(SHAKE_DISTANCE * swing, 0));
  }).OnComplete([this, &rect] { rect.SetAnchoredPosition(restingPosition_); });

  Toast* toast = Toast::instance.Get();
  if (!toast) return;
  const std::string message = LockedMessage(LevelController::GetUnlockLevel());
  // Looks at the message on show and at those queued, so repeated presses don't pile up the same
  // text.
  const bool said = toast->ShownMessage() == message ||
                    std::any_of(toast->queue.begin(), toast->queue.end(),
                                [&](const Toast::Message& waiting) { return waiting.msg == message; });
  if (!said) toast->ShowMessage(message, LOCKED_MESSAGE_SECONDS);
}

void LevelButton::OnClick() {
  if (locked_) {
    Refuse();
    return;
  }
  LevelController::SetCurrentLevel(level);
  CUtils::LoadScene(SceneLoader::PLAY_SCENE, true);
  // Locked buttons have already returned, so the other branch is for the newest level, and only
  // that one is logged.
  if (LevelController::GetCurrentLevel() < LevelController::GetUnlockLevel()) {
    FirstPlay::flag = false;
  } else {
    FirstPlay::flag = true;
    AnalyticsOutlet::LogEvent("map", "click", "CurrentLevel" + std::to_string(level));
  }
}
