#pragma once
// The obstacles as templates of the play scene, by name, so level files can name them.
// Each has a round trigger and the tag that says what a shot does on it:
// | name                  | tag          | a shot that touches it                          |
// | Balloon, Balloon0..5  | "vatcan"     | pops it with a blast (Balloon is red, 0..5 the  |
// |                       |              | six ball colours)                               |
// | Block                 | "BallThuong" | breaks it with a blast                          |
// | Shield                | "Ball1"      | is stopped by it, and it goes                   |
// | BombBlock             | "ItemBoomb"  | opens it: the cannon loads a thunder ball       |
// | IceBombFuse           | "Fire"       | puts the ice bomb's fuse out and flies on       |
// IceBomb is the ice bomb's body, with no trigger. Pictures come from `pictureFor(name)`
// (the art library's "obstacle/..." pictures); none (headless) draws nothing.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

class ObstacleTemplates {
 public:
  static constexpr float RADIUS = 0.26f;
  static constexpr const char* ICE_BOMB = "IceBomb";
  static constexpr const char* ICE_BOMB_FUSE = "IceBombFuse";

  using PictureFor = std::function<engine::Sprite(std::string_view picture)>;

  struct Kind {
    const char* name;
    const char* tag;      // none: no trigger
    const char* picture;  // in the art library
  };
  static const std::vector<Kind>& Kinds();

  static void Register(engine::Scene& scene, const PictureFor& pictureFor = {});
};
