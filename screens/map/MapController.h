#pragma once
// The level map's controller. When created it scrolls the map so that the newest unlocked
// level (or the last button, when the unlocked level lies beyond them) stands at 30% of the
// view's height, or higher when that would put it or the level before it (whose stars a
// win has just lit) within footerClearance of the view's bottom, a level reaching
// levelReach below its centre; always within the map's ends. On its first frame it may
// ask the player to rate the game. The shop button opens the shop on its booster tab.
//
// The map's content is a tall panel anchored and pivoted at the bottom of the view, with
// level 1 near its bottom; its anchored y runs from 0 (the bottom shown) down to
// 2H - C (the top shown), H being half the view's height and C the content's height.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "kit/scenes/BaseController.h"

class MapController : public BaseController {
 public:
  static constexpr const char* SCENE_NAME = "Map";
  static constexpr int FIRST_RATE_LEVEL = 6;
  static constexpr int RATE_LEVEL_STEP = 5;
  static constexpr double RATE_HOLD_SECONDS = 1800;

  static inline engine::Ref<MapController> instance;

  // Its children are the level buttons, in level order.
  engine::Ref<engine::GameObject> levelButtons;
  engine::Ref<engine::RectTransform> content;
  int unlockLevel = 1;
  float footerClearance = 0;  // UI units at the view's bottom that the footer covers
  float levelReach = 0;       // how far a level (its stars) reaches below its centre

  MapController() {
    sceneName = SCENE_NAME;
    music = Music::Type::Home;
  }

  void Awake() override;
  void Start() override;

  void OpenShop();
  // The unlocked level is a prompt level (6, then every multiple of 5), the game was never
  // rated and the last refusal is more than 1800 seconds old.
  static bool ShouldAskToRate(int unlockLevel);

 private:
  void ScrollToUnlockedLevel();
};
