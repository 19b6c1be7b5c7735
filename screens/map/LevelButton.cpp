#include "screens/map/LevelButton.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/SceneLoader.h"
#include "kit/store/FirstPlay.h"
#include "kit/store/LevelController.h"
#include "kit/widgets/CButton.h"

namespace {

int SiblingIndex(const engine::GameObject& object) {
  const engine::GameObject* parent = object.Parent();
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
  if (level > unlocked)
    if (auto* look = GetComponent<CButton>()) look->SetActiveSprite(false);
  if (level < unlocked) {
    Show(stars, true);
    const int n = LevelController::GetNumStar(level, 1);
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

void LevelButton::OnClick() {
  LevelController::SetCurrentLevel(level);
  CUtils::LoadScene(SceneLoader::PLAY_SCENE, true);
  if (LevelController::GetCurrentLevel() < LevelController::GetUnlockLevel()) {
    FirstPlay::flag = false;
  } else {
    FirstPlay::flag = true;
    AnalyticsOutlet::LogEvent("map", "click", "CurrentLevel" + std::to_string(level));
  }
}
