#pragma once
// The home screen's controller: the scene controller base with the home music.
#include "kit/scenes/BaseController.h"

class HomeController : public BaseController {
 public:
  static constexpr const char* SCENE_NAME = "Home";

  HomeController() {
    sceneName = SCENE_NAME;
    music = Music::Type::Home;
  }
};
