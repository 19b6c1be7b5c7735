#pragma once
// What every boss creature shares: the clips the boss components play, how each clip moves
// the creature (one Pose per moment), and the drawing of a body, a mouth and eyes painted
// by the family. A family (BossRigs.h) paints its own body, mouth and eye layout; this
// base moves and draws them.
//
// Clips, all on any track (the last track that plays a clip of the rig is the one drawn):
// "idle" (looped: breathing, a blink near the end of each pass), "hello" (the entrance:
// pops up from below, mouth open, then blinks), "trungdan" (the hit: flinches back with a
// shake, squeezed eyes and a bright flash), "die" (eyes crossed out, greys, tips over and
// sinks for as long as the win waits), "shoot" (winds up and fires from the mouth),
// "shoott" and "shootp" (the same, leaning and firing to the left and to the right),
// "caution" (looped: shakes and glows red with a pulsing warning badge over its head, before
// a laser), "bienmat" (stretches up and fades out in a burst of light, staying gone at its
// end) and "hienra" (grows back in from nothing out of a shrinking glow). A creature that
// glides or patrols leaves a fading trail of ghosts behind it; a jump (a reappearance
// elsewhere) leaves none.
//
// Local units are world units, the creature centred on its origin, facing the viewer.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/SkeletonRig.h"
#include "engine/raster/Raster.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class BossRig : public SkeletonRig {
 public:
  static constexpr float IDLE_LENGTH = 2.4f;
  static constexpr float HELLO_LENGTH = 1.2f;
  static constexpr float HIT_LENGTH = 0.5f;
  static constexpr float DIE_LENGTH = 2.0f;  // as long as the wait between a boss's death and the win
  static constexpr float SHOOT_LENGTH = 0.6f;
  static constexpr float SHOT_AT = 0.4f;     // share of a shot clip at which it fires
  static constexpr float CAUTION_LENGTH = 0.5f;
  static constexpr float VANISH_LENGTH = 0.8f;
  static constexpr float APPEAR_LENGTH = 0.8f;
  static constexpr float PIXELS_PER_UNIT = 300;
  static constexpr std::size_t TRAIL_LENGTH = 12;  // points of the trail behind a moving creature
  static constexpr float TRAIL_SPACING = 0.08f;    // world units between two of them
  static constexpr float TRAIL_JUMP = 0.3f;        // a move farther than this in a frame is a jump

  // Every clip name, in the order of the header's list.
  static const std::vector<std::string>& ClipNames();

  enum class Eyes { Open, Closed, Hurt, Dead };

  struct Pose {
    glm::vec2 offset{0, 0};  // world units
    glm::vec2 scale{1, 1};
    float turn = 0;          // radians, anticlockwise
    float alpha = 1;
    Eyes eyes = Eyes::Open;
    float mouth = 0;         // 0 shut to 1 wide open
    float flash = 0;         // the shot's flash, 0 to 1
    float side = 0;          // where the shot leaves: -1 left, 0 the mouth, 1 right
    float glow = 0;          // the hit's brightening, 0 to 1
    float warning = 0;       // the caution glow, 0 to 1
    float grey = 0;          // dying colour loss, 0 to 1
    float puff = 0;          // the light of vanishing and reappearing, 0 to 1
    float puffSize = 1;      // its size, times the creature's
  };

  struct Eye {
    glm::vec2 at;  // world units from the centre
    float radius;
  };

  const std::vector<RigAnimation>& Animations() const override;
  void Draw(Painter& painter, const Skeleton& skeleton) override;

  // The pose of one clip `time` seconds in; a name the rig does not know gives the rest pose.
  Pose PoseOf(std::string_view name, float time) const;
  Pose PoseFor(const Skeleton& skeleton) const;

  // The family's name in the art library ("boss/slime", ...).
  const std::string& Family() const { return family_; }
  // The side of the square the parts are painted on, world units.
  float WorldSize() const { return worldSize_; }
  // Where a shot leaves the creature: the mouth, or its left or right side.
  glm::vec2 ShotPoint(float side) const;

  // The family's parts, each on one canvas of WorldSize so they line up.
  virtual Raster Body() const = 0;
  virtual Raster Mouth() const = 0;
  Raster EyesPicture(Eyes eyes) const;

 protected:
  struct Looks {
    std::vector<Eye> eyes;
    Color sclera, iris, lid;
    glm::vec2 mouthAt;   // world units from the centre
    float sideReach;     // how far left and right a side shot leaves
    Color accent;        // the shot's flash and the caution glow
  };
  BossRig(std::string family, float worldSize, Looks looks);

  // A canvas of the rig's size and a point on it from world units (y up) off the centre.
  Raster Canvas() const;
  glm::vec2 At(float x, float y) const;
  static float Len(float units) { return units * PIXELS_PER_UNIT; }
  // Fills `shape` over a dark rim, as every part of a creature is inked.
  static void Outlined(Raster& canvas, const Shape& shape, const Paint& paint, const Color& ink, float rim = 5);

 private:
  void PaintParts();
  // Where the creature passed lately, TRAIL_SPACING apart (newest last), for its trail.
  struct Trail {
    std::vector<glm::vec2> points;
    glm::vec2 last{0};
    std::int64_t frame = -1;
  };
  const Trail& FollowTrail(const Skeleton& skeleton);

  std::string family_;
  float worldSize_;
  Looks looks_;
  std::vector<RigAnimation> animations_;
  bool painted_ = false;
  Sprite body_, mouth_, glowDisc_, warningBadge_;
  std::map<const Skeleton*, Trail> trails_;  // one rig draws every creature of its family
  std::vector<Sprite> eyes_;  // by Eyes
};

}  // namespace engine
