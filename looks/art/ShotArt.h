#pragma once
// What bosses fire and what their hits look like: the projectiles (painted flying down,
// towards the cannon), the laser's beam and flash, the boss health bar and the hit bursts.
// Every picture is painted at PIXELS_PER_UNIT; the library's table gives the world sizes.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/raster/Raster.h"

namespace engine {

enum class ShotKind { Orb, Blocker, Laser, Laser1, Sparkle, Thunder, Fire, Ice, Kunai, Skull, Bomb };

class ShotArt {
 public:
  static constexpr float PIXELS_PER_UNIT = 300;
  static constexpr int KINDS = 11;
  static constexpr int BURST_FRAMES = 12;
  static constexpr int FLASH_FRAMES = 8;
  static constexpr float BEAM_WIDTH = 0.42f, BEAM_LENGTH = 6.4f;
  static constexpr float BAR_WIDTH = 1.5f, BAR_HEIGHT = 0.26f;
  // The fill sits in the frame's slot, centred on it.
  static constexpr float BAR_FILL_WIDTH = 1.34f, BAR_FILL_HEIGHT = 0.14f;

  // The library's name of a projectile ("Ball", "thunder", ...), its world size.
  static const char* Name(ShotKind kind);
  static glm::vec2 Size(ShotKind kind);
  static Raster Projectile(ShotKind kind);

  // The laser's beam, running the length of the field.
  static Raster Beam();
  // The flash at the boss as the laser fires (loops while the beam lasts).
  static std::vector<Raster> LaserFlash();
  static float LaserFlashSize() { return 1.2f; }
  // A ball striking a boss: a golden star burst with sparks.
  static std::vector<Raster> BossHit();
  static float BossHitSize() { return 1.5f; }
  // A projectile striking the cannon: a red-violet smash with shards.
  static std::vector<Raster> CannonHit();
  static float CannonHitSize() { return 1.2f; }

  static Raster BarFrame();
  static Raster BarFill();
};

}  // namespace engine
