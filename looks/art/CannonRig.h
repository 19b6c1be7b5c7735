#pragma once
// The cannon as a skeleton rig. It knows five animations per skin, named with the skin
// number (from 1): "ban{n}" the shot (the barrel kicks back, a flash bursts from the
// muzzle, then the cannon loads: a ring of light runs round the next ball's cup while
// lights race up the barrel to the chamber), "idle{n}" a slow breathing
// loop, "begin{n}" the entrance, "dongbang{n}" frozen (bluish, iced over, shivering) and
// "cantshoot{n}" blocked (shaking, flashing red). The playing animation's skin decides the
// skin drawn; with nothing playing the rig draws its default skin at rest.
//
// Local units are world units; the barrel points up (+y). The game draws the current ball
// at MouthOffset() and the next ball at NextBallOffset(), turning with the cannon.
#include <map>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/anim/SkeletonRig.h"
#include "engine/raster/Raster.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class CannonRig : public SkeletonRig {
 public:
  static constexpr int SKINS = 4;
  static constexpr float SHOT_LENGTH = 0.35f;
  static constexpr float IDLE_LENGTH = 2.0f;
  static constexpr float BEGIN_LENGTH = 1.2f;
  static constexpr float FROZEN_LENGTH = 1.0f;
  static constexpr float BLOCKED_LENGTH = 0.8f;

  // How the cannon stands at one moment; Draw paints this.
  struct Pose {
    int skin = 1;
    float recoil = 0;             // world units the barrel slides back
    float flash = 0;              // muzzle flash, 0 to 1
    float bloom = 1;              // the flash's size, growing as it fades
    float load = -1;              // loading progress 0 to 1; negative when not loading
    float scale = 1;
    glm::vec2 offset{0, 0};       // shake and entrance drop, world units
    float frost = 0;              // ice cover, 0 to 1
    Color tint = Color::White();  // cold blue or angry red
  };

  explicit CannonRig(int defaultSkin = 1);

  const std::vector<RigAnimation>& Animations() const override;
  void Draw(Painter& painter, const Skeleton& skeleton) override;

  // The pose of one animation `time` seconds in; a name the rig does not know gives the
  // default skin at rest.
  Pose PoseOf(std::string_view name, float time) const;
  // The pose for everything the skeleton's tracks play, combined.
  Pose PoseFor(const Skeleton& skeleton) const;
  int DefaultSkin() const { return defaultSkin_; }

  static glm::vec2 MouthOffset();
  static glm::vec2 NextBallOffset();

 private:
  struct Sprites {
    Sprite base, barrel, cap;
  };
  const Sprites& SpritesFor(int skin);
  // Painted when first needed: a level's first frame needs no frost.
  const Sprite& Shared(Sprite& slot, const char* name, Raster (*paint)());
  const Sprite& FlashSprite();
  // The loading lights, drawn with light (additively) over the cannon.
  static void DrawLoading(Painter& painter, const glm::mat3& body, const Pose& pose);

  int defaultSkin_;
  std::vector<RigAnimation> animations_;
  std::map<int, Sprites> sprites_;
  Sprite shadow_, flash_, frost_;
};

}  // namespace engine
