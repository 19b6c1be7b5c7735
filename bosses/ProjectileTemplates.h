#pragma once
// The boss projectiles and their effects as templates of the play scene, by name. Each
// projectile kind is registered under its own name with its usual tag, and as
// "<kind>-<tag>" with each tag of CarriedTags() (what the cannon and the chain balls react to):
// "MoveNgang-thunder1" darkens the chain ball it reaches. Every projectile has a round
// trigger and the hit effect HIT_EFFECT as its CryEmo; the homing ones have a body too.
// LASER_FLASH is the laser's flash at the boss, its glow kept at the cannon's height.
// Pictures come from `pictureFor(name, tag)` (name: a kind or an effect); an empty sprite,
// or no provider (headless), draws nothing.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

class ProjectileTemplates {
 public:
  static constexpr const char* HIT_EFFECT = "BossShotHit";
  static constexpr const char* LASER_FLASH = "BanBallLaser";
  static constexpr const char* LASER_BEAM = "LaserBeam";  // the flash's beam, its child
  static constexpr const char* LASER_GLOW = "LaserGlow";  // the flash's child at the cannon's height
  static constexpr float RADIUS = 0.2f;

  using PictureFor = std::function<engine::Sprite(std::string_view name, std::string_view tag)>;

  struct Kind {
    const char* name;
    const char* tag;  // its usual tag
  };
  static const std::vector<Kind>& Kinds();
  static const std::vector<const char*>& CarriedTags();
  // Every projectile template name Register makes.
  static std::vector<std::string> Names();

  static void Register(engine::Scene& scene, const PictureFor& pictureFor = {});
};
